// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard input: every key that means something becomes a click on a keypad button.
#include "window/MainUnit.h"

#include "engine/Commands.h"

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTreeWidget>

#include <memory>

int TFormMain::IndexOfKey(QChar ch) const
{
    return commands::IndexOfKey(ch.unicode());
}

void TFormMain::FormKeyPress(QChar ch)
{
    const int n = IndexOfKey(ch);
    if (n < 0)
        return;
    KeypadButtons[static_cast<size_t>(n)]->click();
}

void TFormMain::FormKeyDown(int key)
{
    if (key == Qt::Key_Backspace)
        KeypadButtons[commands::kBack]->click();
    if (key == Qt::Key_F1)
        help::ShowHelp(QStringLiteral("Zerkel"));
}

void TFormMain::ListViewPocketKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        KeypadButtons[commands::kEquals]->click();
}

void TFormMain::MouseUpTotal()
{
    KeypadButtons[commands::kEquals]->setFocus(Qt::MouseFocusReason);
}

bool TFormMain::PocketEditorActive() const
{
    const QWidget* focus = focusWidget();
    return focus && focus != ListViewPocket && ListViewPocket->isAncestorOf(focus);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    // A key travels from the focused control up through its parents; the
    // window looks at it once, when it reaches its first receiver: the
    // window's focus control (which gets the keys even while no window
    // manager has made the window active), else the window itself.
    QWidget* focus = focusWidget();
    if (watched != (focus ? focus : this))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    if (type == QEvent::KeyRelease) {
        if (watched == ListViewPocket && !key->isAutoRepeat() && EnterPressedInPocket &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            EnterPressedInPocket = false;
            RunGuarded([this, key] { ListViewPocketKeyUp(key->key()); });
        }
        return false;
    }

    // While a pocket value is edited in place, the keys belong to the editor.
    if (PocketEditorActive() || RedeliveringKey)
        return false;
    if (watched == ListViewPocket)
        EnterPressedInPocket = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const int code = key->key();
    const QString text = key->text();
    std::unique_ptr<QEvent> copy(key->clone());
    QPointer<QObject> receiver(watched);
    RunGuarded([this, code] { FormKeyDown(code); });
    // Alt with a letter works the menus; it types no character.
    if (!text.isEmpty() && !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        RunGuarded([this, ch = text[0]] { FormKeyPress(ch); });
    // The control that had the focus still gets the key. It is handed over
    // here, so that the window's look at it stays one look even when the
    // focus has moved meanwhile (a dialog opened and closed).
    if (receiver) {
        RedeliveringKey = true;
        QCoreApplication::sendEvent(receiver, copy.get());
        RedeliveringKey = false;
    }
    return true;
}
