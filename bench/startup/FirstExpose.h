#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

// Ends the application as soon as the window is first drawn on the screen
// (its native window exposed), so timing the whole process measures start-up.
class QuitOnFirstExpose : public QObject {
public:
    explicit QuitOnFirstExpose(QWidget* widget) { widget->windowHandle()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QApplication::exit(0);
        return false;
    }
};
