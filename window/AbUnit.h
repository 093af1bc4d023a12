// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/WindowModalDialog.h"

class QFrame;
class QLabel;
class QPushButton;

// The About box: the program's picture, name and version in a frame, with its
// copyright, the notice that it comes with no warranty and is free software
// under the GNU GPL, and a link to the licence text; under the frame an OK
// button that closes it.
class TAboutDlg : public TWindowModalDialog {
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget* owner = nullptr);

    QFrame* Bevel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* LicenseNotice = nullptr;
    QLabel* LicenseLink = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The link in the palette's link colour, or its nearest shade that reads
    // on the box's background.
    void SetLinkText();
    // Lays the texts out at the font's size: the frame and the box grow to
    // hold them whole.
    void LayOut();
};

// Creates the About box for the owner, shows it modally and frees it; returns
// how it was closed (QDialog::Accepted for OK).
int ShowAboutBox(QWidget* owner);
