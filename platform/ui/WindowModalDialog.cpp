// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/WindowModalDialog.h"

int TWindowModalDialog::exec()
{
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    const int result = QDialog::exec();
    // Modeless again, so show() shows it modeless as before.
    setWindowModality(Qt::NonModal);
    return result;
}
