// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QString>

#include <cstdint>

// What the preferences dialog's pages share.
namespace preferences {

// A stored Boolean setting: 0 is false, any other value true, and the program
// writes -1 for true.
constexpr std::int32_t kTrue = -1;

inline QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                              int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, height);
    return button;
}

} // namespace preferences
