// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <initializer_list>
#include <span>

class QWidget;

// What a screen reader says for one control of a window, found by its object
// name. The texts are English source texts, marked for the translation tools
// in the context of the window's class (QT_TRANSLATE_NOOP("TFormMain", ...)),
// and shown translated. The name is left to the toolkit where it already says the right thing:
// a button or check box is named by its caption, a label by its current text
// (so the display is always read with the number it shows now).
struct AccessibleText {
    const char* object;      // the control's object name
    const char* name;        // nullptr: the caption or current text
    const char* description; // nullptr: the name says it all
};

// Gives the controls of `window` named in the table their accessible name and
// description, translated in the context (by default the window's class
// name). Controls of other windows parented to it (dialogs) are not searched.
void ApplyAccessibleTexts(QWidget* window, std::span<const AccessibleText> table, const char* context = nullptr);

// Chains the keyboard focus through the controls of `window` with these
// object names, in this order.
void SetTabOrder(QWidget* window, std::initializer_list<const char*> objects);

// The control of `window` (not of a window parented to it) with this object
// name, or nullptr.
QWidget* FindControl(QWidget* window, const QString& object);
