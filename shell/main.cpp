/*
 * Starts the Qt application, shows the calculator's main window and runs the event loop.
 */
#include "engine/MainUnit.h"
#include "shell/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication();
    TFormMain form;
    CloseOnTerminationRequest(&form);
    form.show();
    return QApplication::exec();
}
