// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStyledItemDelegate>

// However long a text is, only its start can show in a control of ours (none
// is wider than a screen), while laying out megabytes of text takes seconds at
// every paint. So a control is given at most this many characters to show.
inline constexpr qsizetype kMaxShownCharacters = 1000;

// The text as a control shows it: whole, or its first kMaxShownCharacters
// characters (never half of a surrogate pair).
QString ShownText(const QString& text);

// Shows each item's text as ShownText gives it; the item's data stays whole,
// so editing, copying and saving see all of it.
class TShownTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
