// SPDX-License-Identifier: GPL-3.0-or-later
// An empty Qt Widgets window, shown and ended once it is on the screen.
#include "bench/startup/FirstExpose.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QuitOnFirstExpose quit(&window);
    return QApplication::exec();
}
