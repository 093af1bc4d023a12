// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ShownText.h"

// Bounds the text a control has to lay out; the delegate shortens only its own paint option, never
// the model.
QString ShownText(const QString& text)
{
    if (text.size() <= kMaxShownCharacters)
        return text;
    qsizetype length = kMaxShownCharacters;
    // A high surrogate at index 999 would lose its partner, so 999 units are kept.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

void TShownTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.size() > kMaxShownCharacters)
        option->text = ShownText(option->text);
}
