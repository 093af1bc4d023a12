#include "window/MainUnit.h"
#include "app/Application.h"
#include "app/CommandLine.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help and --version are answered before the toolkit looks for a
    // display, so they work where there is none.
    if (argc > 1) {
        QCoreApplication core(argc, argv);
        SetApplicationIdentity();
        if (const std::optional<int> status = CommandLine::AnswerRequest(QCoreApplication::arguments()))
            return *status;
    }
    QApplication app(argc, argv);
    SetUpApplication();
    if (const std::optional<int> status = CommandLine::RejectUnknown(QApplication::arguments()))
        return *status;
    TFormMain form;
    CloseOnTerminationRequest(&form);
    form.show();
    return QApplication::exec();
}
