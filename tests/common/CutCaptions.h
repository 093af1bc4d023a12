// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

// The captions of a shown window that do not show whole (a label, button,
// check box, radio item, group title or tab cut off or elided, or a control
// its parents show only in part), every page of its page controls in turn.
// The check knows no window's controls by name, so a control added later is
// held to it too. One line per fault, naming the window and the control.
QStringList CutCaptions(QWidget* window);
