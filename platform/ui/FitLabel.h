// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A static text of a fixed size that always shows its whole text: a text wider
// than the label is drawn narrower (squeezed horizontally, at its full height)
// until it fits, instead of being cut off. The label never asks for more room
// because of its text, so a long text can never grow the window around it.
// Screen readers get the whole text as it is.
class TFitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How much the text is squeezed to fit: 1 when it fits as it is.
    qreal TextScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
