// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The program's look: the toolkit's Fusion style, except that the menu bar's
// overflow arrow and the frames of the radio groups are drawn without picture
// files. Fusion loads those pictures while the window is made and first
// painted, and each load makes the toolkit look through all its image
// plug-ins, which costs start-up time for an arrow the fixed-size window never
// shows and a plain etched frame.
class TAppStyle : public QProxyStyle {
    Q_OBJECT
public:
    TAppStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
