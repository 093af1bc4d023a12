// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AbUnit.h"

#include "platform/ui/Contrast.h"
#include "platform/ui/LicenseWindow.h"
#include "platform/ui/SvgPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// Builds the About box with fixed horizontal measures and a height that follows its texts. The
// constructor creates the controls, fills in the link, then calls LayOut, which needs every label
// to have its text. A palette change later rebuilds only the link and a font change only the
// layout. The mouse reaches the licence through the label's signal, the keyboard through the event
// filter.
constexpr int kBoxWidth = 302;
// The box opens at the same place on the screen every time.
constexpr QPoint kScreenPlace(323, 234);
constexpr QSize kIconSize(32, 32);

// The frame, the picture and the first two lines at their designed places;
// the notices run below the picture across the frame, which grows to hold
// them, and the OK button stays under it.
constexpr int kBevelLeft = 6;
constexpr int kBevelTop = 4;
constexpr int kBevelWidth = 289;
constexpr QPoint kIconPlace(14, 26);
constexpr int kNameTop = 8;
constexpr int kVersionTop = 24;
constexpr int kTextLeft = 14;
// The text keeps the same 8-pixel inset on both sides of the frame: 289 - 2 * (14 - 6) = 273.
constexpr int kTextWidth = kBevelWidth - 2 * (kTextLeft - kBevelLeft);
constexpr int kTextGap = 6;
constexpr int kBevelPadding = 8;
// The top of 0 is a placeholder; LayOut moves the button down once the frame's height is known.
constexpr QRect kOKPlace(112, 0, 75, 25);
constexpr int kOKGap = 7;
constexpr int kBottomMargin = 6;

const QString kVersion = QStringLiteral("1.1");
const QString kIconFile = QStringLiteral(":/icons/zerkel.svg");
// The click handler ignores this address; the label only needs an href to report a link.
const QString kLicenseLink = QStringLiteral("#license");

} // namespace

TAboutDlg::TAboutDlg(QWidget* owner)
    : TWindowModalDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(tr("About"));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(QRect(kIconPlace, kIconSize));
    ProgramIcon->setPixmap(SvgPixmap(kIconFile, kIconSize, devicePixelRatioF()));
    // A picture has no text of its own for a screen reader to say.
    ProgramIcon->setAccessibleName(tr("Zerkel"));

    ProductName = new QLabel(tr("Zerkel"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));

    Version = new QLabel(tr("Version %1").arg(kVersion), this);
    Version->setObjectName(QStringLiteral("Version"));

    Copyright = new QLabel(tr("Copyright \u00a9 2026 The Zerkel developers"), this);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setWordWrap(true);

    LicenseNotice = new QLabel(tr("This program comes with ABSOLUTELY NO WARRANTY. It is free software: you may "
                                  "redistribute it and/or modify it under the terms of the GNU General Public "
                                  "License, version 3 or (at your option) any later version."),
                               this);
    LicenseNotice->setObjectName(QStringLiteral("LicenseNotice"));
    LicenseNotice->setWordWrap(true);

    LicenseLink = new QLabel(this);
    LicenseLink->setObjectName(QStringLiteral("LicenseLink"));
    LicenseLink->setWordWrap(true);
    LicenseLink->setTextFormat(Qt::RichText);
    LicenseLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Must follow setTextInteractionFlags, which gives a label with keyboard links a strong focus
    // policy. With TabFocus a click on the link leaves the focus where it was.
    LicenseLink->setFocusPolicy(Qt::TabFocus);
    connect(LicenseLink, &QLabel::linkActivated, this, [](const QString&) { license::ShowLicense(); });
    LicenseLink->installEventFilter(this);
    SetLinkText();

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The keyboard meets OK first, then the link.
    setTabOrder(OKButton, LicenseLink);

    LayOut();
    move(kScreenPlace);
}

void TAboutDlg::SetLinkText()
{
    const QColor link =
        TContrast::Readable(palette().color(QPalette::Active, QPalette::Link),
                            {palette().color(QPalette::Active, QPalette::Window)}, TContrast::kMinimumRatio);
    // The colour is written into the HTML, so a new palette shows only after this text is built
    // again. The translated words are escaped so that a < or & in them is not read as markup.
    LicenseLink->setText(QStringLiteral("<a href=\"%1\" style=\"color: %2\">%3</a>")
                             .arg(kLicenseLink, link.name(), tr("Read the license").toHtmlEscaped()));
}

// Works from top to bottom, each place resting on the one before. For example, with notices 30, 60
// and 15 high starting at 64, their tops are 64, 100 and 166, the frame ends at 189, OK starts at
// 196 and the box is 227 high.
void TAboutDlg::LayOut()
{
    // The name and the version stand over the middle of the frame.
    for (auto [label, top] : {std::pair{ProductName, kNameTop}, std::pair{Version, kVersionTop}}) {
        label->adjustSize();
        label->move(kBevelLeft + (kBevelWidth - label->width()) / 2, top);
    }
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. The picture ends at row
    // 57, so the notices start at 64 unless a larger font pushes the version lower.
    int top = std::max(Version->geometry().bottom(), ProgramIcon->geometry().bottom()) + 1 + kTextGap;
    for (QLabel* label : {Copyright, LicenseNotice, LicenseLink}) {
        // These labels wrap, so their height depends on the width they are given.
        const int height = label->heightForWidth(kTextWidth);
        label->setGeometry(kTextLeft, top, kTextWidth, height);
        top += height + kTextGap;
    }
    // The loop leaves one gap too many after the last notice; it is taken back before the padding
    // is added.
    const int bevelBottom = top - kTextGap + kBevelPadding;
    Bevel1->setGeometry(kBevelLeft, kBevelTop, kBevelWidth, bevelBottom - kBevelTop);
    OKButton->setGeometry(kOKPlace.translated(0, bevelBottom + kOKGap));
    setFixedSize(kBoxWidth, OKButton->geometry().bottom() + 1 + kBottomMargin);
}

void TAboutDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing starts on OK, even if the link had the focus before.
    OKButton->setFocus(Qt::ActiveWindowFocusReason);
}

void TAboutDlg::changeEvent(QEvent* event)
{
    TWindowModalDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        SetLinkText();
    else if (event->type() == QEvent::FontChange)
        LayOut();
}

// The link has the focus: Enter or Space follows it, rather than pressing OK.
bool TAboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LicenseLink && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // Returning true afterwards ends the key press here, so neither the label nor the
            // dialog's default button acts on it too.
            license::ShowLicense();
            return true;
        }
    }
    return TWindowModalDialog::eventFilter(watched, event);
}

// Esc does not close the box; only OK, Enter and the close box do.
void TAboutDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject the box on these keys, so they must not reach it; other keys do, and
    // Enter there clicks the default button.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

int ShowAboutBox(QWidget* owner)
{
    // Freed when the box closes, also when an error escapes while it is open.
    const auto box = std::make_unique<TAboutDlg>(owner);
    return box->exec();
}
