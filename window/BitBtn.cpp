// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BitBtn.h"

// Emits MouseUp after the base class, so clicked handlers run first.
void TBitBtn::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    emit MouseUp();
}
