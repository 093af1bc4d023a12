// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tray/DBusMenuItem.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QStringList>

namespace dbus_menu {
namespace {

// An "&" marks the mnemonic in a toolkit label and "_" in a dbusmenu one; a
// literal "&" is "&&" there and a literal "_" is "__" here.
QString MnemonicLabel(const QString& text)
{
    // For example "&Save_as && quit" becomes "_Save__as & quit": the lone "&" turns into "_", the
    // "_" is doubled and the "&&" shrinks to one "&".
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&') {
            // The bound is tested first, so an "&" at the very end has no partner and becomes "_".
            // A pair is used up as a whole by the extra step: "&&&Open" gives "&_Open".
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                label += u'&';
                ++i;
            } else {
                label += u'_';
            }
        } else if (c == u'_') {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

// A shortcut as the protocol writes it: each key of the sequence a list of
// its modifiers and its key name.
QList<QStringList> ShortcutOf(const QKeySequence& sequence)
{
    QList<QStringList> keys;
    // A sequence may hold several key presses in a row, and each gets a list of its own: Ctrl+K,
    // Ctrl+S gives {{"Control", "K"}, {"Control", "S"}}.
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QStringList key;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            key << QStringLiteral("Control");
        if (modifiers & Qt::AltModifier)
            key << QStringLiteral("Alt");
        if (modifiers & Qt::ShiftModifier)
            key << QStringLiteral("Shift");
        if (modifiers & Qt::MetaModifier)
            key << QStringLiteral("Super");
        // Only the key is turned into text here, as the modifiers are already in the list; the
        // portable form does not change with the user's language.
        key << QKeySequence(combination.key()).toString(QKeySequence::PortableText);
        keys << key;
    }
    return keys;
}

} // namespace

// This must stay in step with PropertiesOf: whatever that leaves out, a host takes to have the
// value given here. The empty shortcut is a typed list, so it keeps its D-Bus type with nothing in
// it.
QVariantMap DefaultProperties()
{
    return {
        {QStringLiteral("type"), QStringLiteral("standard")},
        {QStringLiteral("label"), QString()},
        {QStringLiteral("enabled"), true},
        {QStringLiteral("visible"), true},
        {QStringLiteral("icon-name"), QString()},
        {QStringLiteral("icon-data"), QByteArray()},
        {QStringLiteral("shortcut"), QVariant::fromValue(QList<QStringList>())},
        {QStringLiteral("toggle-type"), QString()},
        {QStringLiteral("toggle-state"), -1},
        {QStringLiteral("children-display"), QString()},
        {QStringLiteral("disposition"), QStringLiteral("normal")},
        {QStringLiteral("accessible-desc"), QString()},
    };
}

// The action is dereferenced without a check and so must not be null.
QVariantMap PropertiesOf(const QAction* action)
{
    QVariantMap properties;
    // A separator gets no label, submenu, toggle, icon or shortcut, but the enabled and visible
    // checks below still apply to it.
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), MnemonicLabel(action->text()));
        if (action->menu())
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        if (action->isCheckable()) {
            // Being in a group is not enough for a radio item: in a group that is not exclusive
            // several actions can be checked at once, so they are shown as checkmarks.
            const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
            properties.insert(QStringLiteral("toggle-type"),
                              radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
            // An unchecked item writes 0 explicitly, because leaving it out would mean the default
            // of -1, which is neither on nor off.
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        // The icon travels by its theme name alone, so an icon without a name adds no property.
        if (!action->icon().isNull() && !action->icon().name().isEmpty())
            properties.insert(QStringLiteral("icon-name"), action->icon().name());
        if (!action->shortcut().isEmpty())
            properties.insert(QStringLiteral("shortcut"), QVariant::fromValue(ShortcutOf(action->shortcut())));
    }
    if (!action->isEnabled())
        properties.insert(QStringLiteral("enabled"), false);
    if (!action->isVisible())
        properties.insert(QStringLiteral("visible"), false);
    return properties;
}

} // namespace dbus_menu
