// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A keypad or custom button of the main window.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    // A mouse button was released on the button (after its click, if any).
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
