// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbUnit.h"

#include "platform/ui/SvgPicture.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

constexpr QSize kClientSize(302, 119);
// The box opens at the same place on the screen every time.
constexpr QPoint kScreenPlace(323, 234);
constexpr QSize kIconSize(32, 32);

const QString kIconFile = QStringLiteral(":/icons/zerkel.svg");

} // namespace

// The children get fixed coordinates inside the fixed client area and belong to the dialog, which
// deletes them with itself.
TAboutDlg::TAboutDlg(QWidget* owner)
    : TWindowModalDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(kClientSize);

    // Created before the icon and labels, which overlap its area: later siblings stack above
    // earlier ones, so the frame stays behind them.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(6, 4, 289, 77);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(QRect(QPoint(14, 26), kIconSize));
    // Sizes are logical pixels; at a device pixel ratio of 2, the 32 by 32 icon covers 64 by 64
    // device pixels.
    ProgramIcon->setPixmap(SvgPixmap(kIconFile, kIconSize, devicePixelRatioF()));
    ProgramIcon->setAccessibleName(QStringLiteral("Zerkel"));

    ProductName = new QLabel(QStringLiteral("Zerkel for Windows 95/NT/98"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->move(56, 8);
    ProductName->adjustSize();

    Version = new QLabel(QStringLiteral("Version 1.1"), this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->move(120, 24);
    Version->adjustSize();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // The button spans y 88 to 112, below the frame's last row at 80 and inside the height of 119.
    OKButton->setGeometry(112, 88, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    move(kScreenPlace);
}

// Focus is set anew at each showing, after the base class has handled the event.
void TAboutDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    OKButton->setFocus(Qt::ActiveWindowFocusReason);
}

// Esc does not close the box; only OK, Enter and the close box do.
void TAboutDlg::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event without calling the base class is what keeps the box open, since QDialog
    // would reject on this key.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Modal; gives QDialog::Accepted after OK and QDialog::Rejected after the close box.
int ShowAboutBox(QWidget* owner)
{
    // Freed when the box closes, also when an error escapes while it is open.
    const auto box = std::make_unique<TAboutDlg>(owner);
    return box->exec();
}
