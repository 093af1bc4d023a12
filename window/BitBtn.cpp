#include "window/BitBtn.h"

void TBitBtn::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    emit MouseUp();
}
