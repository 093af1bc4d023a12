// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick: a plain Qt window with one label and 16 push buttons
// with text, shown and ended once it is on the screen. Unlike the empty
// window it pays for fonts and widgets, as any keypad does.
#include "bench/startup/FirstExpose.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

int main(int argc, char** argv)
{
    constexpr int kColumns = 4;
    constexpr int kButtons = 16;
    QApplication app(argc, argv);
    QWidget window;
    auto* grid = new QGridLayout(&window);
    grid->addWidget(new QLabel(QStringLiteral("0")), 0, 0, 1, kColumns);
    const char* const captions[kButtons] = {"7", "8", "9", "/", "4", "5", "6", "*",
                                            "1", "2", "3", "-", "0", ",", "=", "+"};
    for (int i = 0; i < kButtons; ++i)
        grid->addWidget(new QPushButton(QString::fromLatin1(captions[i])), 1 + i / kColumns, i % kColumns);
    window.show();
    QuitOnFirstExpose quit(&window);
    return QApplication::exec();
}
