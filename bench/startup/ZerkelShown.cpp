// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the calculator as the program does and ends once its window is on the
// screen; the empty-window probe beside it is the yardstick.
#include "bench/startup/FirstExpose.h"
#include "window/MainUnit.h"
#include "app/Application.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpApplication();
    TFormMain form;
    form.show();
    QuitOnFirstExpose quit(&form);
    return QApplication::exec();
}
