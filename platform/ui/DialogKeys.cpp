// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

DialogKeys::DialogKeys(QWidget* dialog, QAbstractButton* ok, QAbstractButton* cancel, QAbstractButton* help)
    : QObject(dialog), dialog_(dialog), ok_(ok), cancel_(cancel), help_(help)
{
    // The dialog looks at every key before its controls do, also at the keys
    // of controls created later and of controls nested in pages and groups;
    // watching the application is the one place all of them pass.
    qApp->installEventFilter(this);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != dialog_)
        return false;

    QAbstractButton* target = nullptr;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        target = cancel_;
        break;
    case Qt::Key_F1:
        target = help_;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!qobject_cast<QPushButton*>(watched))
            target = ok_;
        break;
    default:
        break;
    }
    if (!target)
        return false;
    target->click();
    return true;
}
