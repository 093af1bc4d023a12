// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// The keys of a dialog, whichever of its controls has the focus: Esc presses
// its Cancel button, Enter its OK button and F1 its Help button. A push button
// that has the focus takes Enter itself, so Enter on "Cancel" cancels.
//
// Made a child of the dialog, it lives and dies with it:
//     new DialogKeys(this, ButtonOk, ButtonCancel, ButtonHelp);
class DialogKeys : public QObject {
    Q_OBJECT
public:
    // help may be null for a dialog without a Help button; F1 then does nothing.
    DialogKeys(QWidget* dialog, QAbstractButton* ok, QAbstractButton* cancel, QAbstractButton* help = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* dialog_;
    QPointer<QAbstractButton> ok_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> help_;
};
