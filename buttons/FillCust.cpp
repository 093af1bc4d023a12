// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons/FillCust.h"

#include "platform/ui/AccessibleText.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Help.h"
#include "platform/ui/OneLineEdit.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// A field keeps what it is given: the preferences put a stored formula of any
// length here, and a cut one would be saved back cut. (A line edit's own
// limit is 32767 characters.)
constexpr int kLongestField = 32767 * 1024;

// The labels' column and the fields' column, and the room between them.
constexpr int kLabelLeft = 16;
constexpr int kLabelWidth = 60;
constexpr int kLabelGap = 4;
constexpr int kEditRight = 260;

constexpr AccessibleText kTexts[] = {
    {"EditCaption", nullptr, "The text shown on the button"},
    {"EditFormula", nullptr, "What the button calculates; the letter X stands for the number on the display"},
    {"EditHint", nullptr, "The hint shown when the mouse rests on the button"},
    {"ButtonHelp", nullptr, "Opens the help on customizing buttons"},
};

} // namespace

TFormForFillCustomButton::TFormForFillCustomButton(int buttonNumber, QWidget* parent)
    : TWindowModalDialog(parent,
                         Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ButtonNumber(buttonNumber)
{
    setObjectName(QStringLiteral("FormForFillCustomButton"));
    setWindowTitle(QStringLiteral("Fill all fields"));
    setFixedSize(275, 155);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setGeometry(6, 6, 263, 104);

    const auto row = [this](const char* labelName, const char* caption, const char* editName, int top, QLabel*& label,
                            QLineEdit*& edit) {
        label = new QLabel(QString::fromLatin1(caption), this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setGeometry(kLabelLeft, top, kLabelWidth, 21);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setGeometry(0, top, 0, 21); // across, FitLabels places it
        edit->setMaxLength(kLongestField);
        edit->setAccessibleName(QString::fromLatin1(caption));
        label->setBuddy(edit);
        KeepOnOneLine(edit);
    };
    row("Label1", "Caption", "EditCaption", 16, Label1, EditCaption);
    row("Label2", "Formula", "EditFormula", 46, Label2, EditFormula);
    row("Label3", "Hint", "EditHint", 76, Label3, EditHint);
    FitLabels();
    EditCaption->setText(QStringLiteral("Custom"));
    EditHint->setText(QStringLiteral("Custom"));

    const auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 120, 75, 25);
        return b;
    };
    ButtonOk = button("ButtonOk", "OK", 18);
    ButtonCancel = button("ButtonCancel", "Cancel", 100);
    ButtonHelp = button("ButtonHelp", "Help", 182);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { RunGuarded([this] { ButtonHelpClick(); }); });
    new DialogKeys(this, ButtonOk, ButtonCancel, ButtonHelp);

    ApplyAccessibleTexts(this, kTexts);
    SetTabOrder(this, {"EditCaption", "EditFormula", "EditHint", "ButtonOk", "ButtonCancel", "ButtonHelp"});

    FormCreate();
}

void TFormForFillCustomButton::FitLabels()
{
    int width = kLabelWidth;
    for (const QLabel* label : {Label1, Label2, Label3})
        width = std::max(width, label->sizeHint().width());
    const int editLeft = kLabelLeft + width + kLabelGap;
    for (QLabel* label : {Label1, Label2, Label3})
        label->resize(width, label->height());
    for (QLineEdit* edit : {EditCaption, EditFormula, EditHint})
        edit->setGeometry(editLeft, edit->y(), kEditRight - editLeft, edit->height());
}

void TFormForFillCustomButton::FormCreate()
{
    const QString proposed = QStringLiteral("Custom") + QString::number(ButtonNumber);
    EditCaption->setText(proposed);
    EditHint->setText(proposed);
}

void TFormForFillCustomButton::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TFormForFillCustomButton::FormShow()
{
    EditCaption->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormForFillCustomButton::ButtonHelpClick()
{
    help::ShowHelp(QStringLiteral("Customizing buttons"));
}
