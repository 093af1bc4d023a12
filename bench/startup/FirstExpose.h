// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

// Ends the process as soon as the window is first mapped on the screen (its
// native window exposed), so timing the whole process measures start-up. It
// ends at once, without tearing the window down: what the program does when
// it closes (saving its settings, say) is not start-up.
//
// With ZERKEL_PROBE_UNTIL=drawn in the environment it ends once the exposed
// window has been painted and its picture handed to the display instead: the
// time until the user sees the whole window.
class QuitOnFirstExpose : public QObject {
public:
    explicit QuitOnFirstExpose(QWidget* widget) : untilDrawn(qgetenv("ZERKEL_PROBE_UNTIL") == "drawn")
    {
        widget->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        if (!untilDrawn)
            std::_Exit(0);
        // The window paints and flushes while it handles this event; what is
        // posted now runs after that.
        QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

private:
    bool untilDrawn;
};
