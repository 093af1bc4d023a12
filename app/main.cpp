// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/PlatformChoice.h"
#include "app/SingleInstance.h"
#include "window/MainUnit.h"

#include "ZerkelConfig.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    // --help, --version and a wrong option are answered before the toolkit
    // looks for a display, so they work alike where there is none.
    if (argc > 1) {
        QCoreApplication core(argc, argv);
        SetApplicationIdentity();
        if (const std::optional<int> status = CommandLine::AnswerRequest(QCoreApplication::arguments()))
            return *status;
    }
    // The platform is fixed when the application object is made.
    platform_choice::PlatformRequest platform;
    QApplication app(argc, argv);
    platform.Withdraw();
    // Before anything can open a message box, so that a request to end is
    // answered the normal way at every moment of the start.
    InstallTerminationHandling();
    SetUpApplication();
    if (const std::optional<int> status = CommandLine::RejectUnknown(QApplication::arguments()))
        return *status;
    // Before anything of the profile is read: a second copy ends here.
    SingleInstance instance(ZERKEL_APP_ID);
    if (const std::optional<int> status = instance.Claim())
        return *status;
    TFormMain form;
    CloseOnTerminationRequest(&form);
    instance.SetWindow(&form, [&form] { form.TrayIconMainClick(); });
    // Asked to end while the window was being built (a message box of its
    // start was open): the window's own shutdown saves, as after a close.
    if (TerminationRequested()) {
        instance.Withdraw();
        return EXIT_SUCCESS;
    }
    form.show();
    return QApplication::exec();
}
