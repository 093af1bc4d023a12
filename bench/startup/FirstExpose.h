// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

// Ends the process as soon as the window is first drawn on the screen (its
// native window exposed), so timing the whole process measures start-up. It
// ends at once, without tearing the window down: what the program does when
// it closes (saving its settings, say) is not start-up.
class QuitOnFirstExpose : public QObject {
public:
    explicit QuitOnFirstExpose(QWidget* widget) { widget->windowHandle()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            std::_Exit(0);
        return false;
    }
};
