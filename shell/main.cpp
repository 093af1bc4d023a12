#include "engine/MainUnit.h"
#include "platform/Profile.h"
#include "shell/Application.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // No application display name: the toolkit would append it to every
    // window title, and the captions are exactly the program's own.
    QApplication::setApplicationName(QStringLiteral("Zerkel"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SetProfileDirectory(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());

    TFormMain form;
    CloseOnTerminationRequest(&form);
    form.show();
    return QApplication::exec();
}
