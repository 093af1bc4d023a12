// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/WindowModalDialog.h"

class QFrame;
class QLabel;
class QPushButton;

// The About box: the program's picture, name and version in a frame, and an
// OK button that closes it.
class TAboutDlg : public TWindowModalDialog {
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget* owner = nullptr);

    QFrame* Bevel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Creates the About box for the owner, shows it modally and frees it; returns
// how it was closed (QDialog::Accepted for OK).
int ShowAboutBox(QWidget* owner);
