// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/WindowModalDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that asks for a whole expression. It lives as long as the main
// window, so the field keeps the expression of its last use.
class TFormForEnterExpression : public TWindowModalDialog {
    Q_OBJECT
public:
    explicit TFormForEnterExpression(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* EditExpression = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void ButtonHelpClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();
    // The example below the field, in the regional settings of the day.
    void ShowExample();
};
