// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/OpenDialog.h"

#include <QApplication>
#include <QWidget>

namespace open_dialog {

QWidget* Find()
{
    return QApplication::activeModalWidget();
}

void Raise(QWidget* dialog)
{
    // Find gives null when no modal window is open, so its result can be passed here unchecked.
    if (!dialog)
        return;
    dialog->raise();
    dialog->activateWindow();
}

} // namespace open_dialog
