// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

// QProxyStyle takes ownership of the Fusion style created here.
TAppStyle::TAppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon TAppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // A small double chevron, drawn rather than read from a file, at each
    // pixel ratio a screen is likely to have so it is never scaled up.
    constexpr int kSide = 16;
    // Without a widget the application palette supplies the ink.
    const QColor ink = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    QIcon icon;
    for (const qreal scale : {1.0, 2.0, 3.0}) {
        QPixmap arrow(QSize(kSide, kSide) * scale);
        // The pixmap is 16, 32 or 48 pixels a side, but once its ratio is set the painter works in
        // coordinates from 0 to 16, so one set of points serves each scale.
        arrow.setDevicePixelRatio(scale);
        arrow.fill(Qt::transparent);
        QPainter painter(&arrow);
        painter.setPen(QPen(ink, 1.5));
        painter.setRenderHint(QPainter::Antialiasing);
        // Together these map (x, y) to (16 - y, x): the tip at (7, 8) lands on (8, 7), so the
        // chevrons point down instead of right.
        if (standardIcon == SP_ToolBarVerticalExtensionButton)
            painter.translate(kSide, 0), painter.rotate(90);
        for (int x : {4, 9}) {
            painter.drawLine(QPointF(x, 4), QPointF(x + 3, 8));
            painter.drawLine(QPointF(x + 3, 8), QPointF(x, 12));
        }
        // Painting has to end before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(arrow);
    }
    return icon;
}

void TAppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An etched line around the group.
    qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
}
