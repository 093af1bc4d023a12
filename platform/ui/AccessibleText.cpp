// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/AccessibleText.h"

#include <QCoreApplication>
#include <QWidget>

// Both functions below look controls up through this depth-first search by object name. The window
// passed in is never matched itself, and of two controls sharing a name the first one reached
// wins, a parent before its descendants.
QWidget* FindControl(QWidget* window, const QString& object)
{
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Skipped before the recursion, so a dialog's whole subtree stays out; QObject::findChild
        // would search it.
        if (!widget || widget->isWindow())
            continue;
        if (widget->objectName() == object)
            return widget;
        if (QWidget* found = FindControl(widget, object))
            return found;
    }
    return nullptr;
}

void ApplyAccessibleTexts(QWidget* window, std::span<const AccessibleText> table, const char* context)
{
    // A subclass without Q_OBJECT reports its base class's name here, and the translations are
    // then looked up in that context.
    if (!context)
        context = window->metaObject()->className();
    for (const AccessibleText& text : table) {
        QWidget* control = FindControl(window, QString::fromLatin1(text.object));
        Q_ASSERT_X(control, "ApplyAccessibleTexts", text.object);
        if (!control)
            continue;
        if (text.name)
            control->setAccessibleName(QCoreApplication::translate(context, text.name));
        if (text.description)
            control->setAccessibleDescription(QCoreApplication::translate(context, text.description));
    }
}

void SetTabOrder(QWidget* window, std::initializer_list<const char*> objects)
{
    QWidget* previous = nullptr;
    for (const char* object : objects) {
        QWidget* control = FindControl(window, QString::fromLatin1(object));
        Q_ASSERT_X(control, "SetTabOrder", object);
        if (!control)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        // Not reached for a missing control, so in a release build "a", missing, "c" still links a
        // to c.
        previous = control;
    }
}
