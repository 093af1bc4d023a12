// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the calculator as the program does, one running copy per profile
// included, and ends once its window is on the screen; the keypad probe beside
// it is the yardstick.
#include "app/Application.h"
#include "app/SingleInstance.h"
#include "bench/startup/FirstExpose.h"
#include "window/MainUnit.h"

#include "ZerkelConfig.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallTerminationHandling();
    SetUpApplication();
    SingleInstance instance(ZERKEL_APP_ID);
    if (const std::optional<int> status = instance.Claim())
        return *status;
    TFormMain form;
    instance.SetWindow(&form, [&form] { form.TrayIconMainClick(); });
    form.show();
    QuitOnFirstExpose quit(&form);
    return QApplication::exec();
}
