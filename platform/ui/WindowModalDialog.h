// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// A dialog that, run with exec(), holds still only the window that owns it
// (and that window's own owners), not the whole program: a help window opened
// from it, or open before it, stays readable, scrollable and closable beside
// it. A dialog without an owner holds the whole program still, as any modal
// dialog; shown with show(), it is modeless.
class TWindowModalDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    int exec() override;
};
