// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FitLabel.h"

#include <QPainter>
#include <QStyle>

// Squeezes a text wider than its label; each paint asks TextScale afresh, so a changed text, font
// or size needs no stored factor.
QSize TFitLabel::sizeHint() const
{
    return size();
}

QSize TFitLabel::minimumSizeHint() const
{
    return {0, 0};
}

qreal TFitLabel::TextScale() const
{
    const int available = contentsRect().width() - 2 * margin();
    const int needed = fontMetrics().horizontalAdvance(text());
    if (needed <= available || needed <= 0 || available <= 0)
        return 1;
    // A text 125 pixels wide in 100 pixels of room gives 0.8.
    return static_cast<qreal>(available) / needed;
}

void TFitLabel::paintEvent(QPaintEvent* event)
{
    const qreal scale = TextScale();
    if (scale >= 1) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Moving the origin before scaling keeps the left edge unsqueezed, so the rectangle below
    // starts at 0 and takes the text's full width.
    painter.translate(area.left(), 0);
    painter.scale(scale, 1);
    const QRect unscaled(0, area.top(), fontMetrics().horizontalAdvance(text()), area.height());
    style()->drawItemText(&painter, unscaled, Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask), palette(),
                          isEnabled(), text(), foregroundRole());
}
