// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The program's dialog that waits for an answer. Commands that come from
// outside the window (the tray icon's menu, in the desktop's notification area
// or drawn by it) reach the program while such a dialog is open; one that
// would open a dialog brings the open one forward instead of stacking another.
namespace open_dialog {

// The modal window on top (a message box over a dialog is the one to
// answer); null when none is open.
QWidget* Find();

// Brings it in front of the program's other windows and gives it the focus.
void Raise(QWidget* dialog);

} // namespace open_dialog
