// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/WindowModalDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The small dialog that fills a custom button: caption, formula and hint. It
// stores nothing itself; its caller reads the fields after OK.
class TFormForFillCustomButton : public TWindowModalDialog {
    Q_OBJECT
public:
    // buttonNumber: the 1-based number of the button being filled, 0 for none.
    explicit TFormForFillCustomButton(int buttonNumber, QWidget* parent = nullptr);

    int ButtonNumber = 0;
    QLabel* Label1 = nullptr;
    QLineEdit* EditCaption = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditFormula = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditHint = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void ButtonHelpClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The labels' column takes the width its widest text needs; the fields
    // keep their right edge and start after it.
    void FitLabels();
    void FormCreate();
    void FormShow();
};
