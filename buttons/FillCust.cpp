// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons/FillCust.h"

#include "platform/ui/AccessibleText.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/FitCaption.h"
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
// The least width of the labels' column; FitLabels widens it when a translated caption needs more.
constexpr int kLabelWidth = 60;
constexpr int kLabelGap = 4;
constexpr int kEditRight = 260;

// Each row starts with an object name that the constructor gives to a child widget; if a name
// changes there, its row here must follow.
constexpr AccessibleText kTexts[] = {
    {"EditCaption", nullptr, QT_TRANSLATE_NOOP("TFormForFillCustomButton", "The text shown on the button")},
    {"EditFormula", nullptr,
     QT_TRANSLATE_NOOP("TFormForFillCustomButton",
                       "What the button calculates; the letter X stands for the number on the display")},
    {"EditHint", nullptr,
     QT_TRANSLATE_NOOP("TFormForFillCustomButton", "The hint shown when the mouse rests on the button")},
    {"ButtonHelp", nullptr, QT_TRANSLATE_NOOP("TFormForFillCustomButton", "Opens the help on customizing buttons")},
};

} // namespace

// Builds the children at fixed positions, then lets FitLabels and WidenRowToFit adjust them to the
// captions. FormCreate comes last because it writes into fields that must exist by then.
TFormForFillCustomButton::TFormForFillCustomButton(int buttonNumber, QWidget* parent)
    : TWindowModalDialog(parent,
                         Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ButtonNumber(buttonNumber)
{
    setObjectName(QStringLiteral("FormForFillCustomButton"));
    setWindowTitle(tr("Fill all fields"));
    setFixedSize(275, 155);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setGeometry(6, 6, 263, 104);

    // The label and edit parameters are references to the member pointers, so one call creates
    // both widgets and fills the members that FitLabels and FormCreate use later.
    const auto row = [this](const char* labelName, const QString& caption, const char* editName, int top,
                            QLabel*& label, QLineEdit*& edit) {
        label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setGeometry(kLabelLeft, top, kLabelWidth, 21);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setGeometry(0, top, 0, 21); // across, FitLabels places it
        edit->setMaxLength(kLongestField);
        edit->setAccessibleName(caption);
        label->setBuddy(edit);
        KeepOnOneLine(edit);
    };
    row("Label1", tr("Caption"), "EditCaption", 16, Label1, EditCaption);
    row("Label2", tr("Formula"), "EditFormula", 46, Label2, EditFormula);
    row("Label3", tr("Hint"), "EditHint", 76, Label3, EditHint);
    // Must follow all three rows: FitLabels dereferences every label and field, and those pointers
    // are null until row has set them.
    FitLabels();
    // What the fields propose becomes the button's stored caption and hint:
    // the same words in every language.
    EditCaption->setText(QStringLiteral("Custom"));
    EditHint->setText(QStringLiteral("Custom"));

    // The buttons start 75 wide at 18, 100 and 182, which leaves 7 pixels between neighbours (18 +
    // 75 = 93, then 100).
    const auto button = [this](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 120, 75, 25);
        return b;
    };
    ButtonOk = button("ButtonOk", tr("OK"), 18);
    ButtonCancel = button("ButtonCancel", tr("Cancel"), 100);
    ButtonHelp = button("ButtonHelp", tr("Help"), 182);
    ButtonOk->setDefault(true);
    WidenRowToFit({ButtonOk, ButtonCancel, ButtonHelp});
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { RunGuarded([this] { ButtonHelpClick(); }); });
    new DialogKeys(this, ButtonOk, ButtonCancel, ButtonHelp);

    ApplyAccessibleTexts(this, kTexts);
    SetTabOrder(this, {"EditCaption", "EditFormula", "EditHint", "ButtonOk", "ButtonCancel", "ButtonHelp"});

    // Replaces the plain "Custom" texts set above with numbered ones.
    FormCreate();
}

// With a widest label of 80 the fields start at 16 + 80 + 4 = 100 and are 260 - 100 = 160 wide.
// Labels that need 60 or less give a start of 80 and a width of 180.
void TFormForFillCustomButton::FitLabels()
{
    int width = kLabelWidth;
    for (const QLabel* label : {Label1, Label2, Label3})
        width = std::max(width, label->sizeHint().width());
    const int editLeft = kLabelLeft + width + kLabelGap;
    for (QLabel* label : {Label1, Label2, Label3})
        label->resize(width, label->height());
    // Only the left edge and the width are new; row created the fields with both at 0 and their
    // final top and height.
    for (QLineEdit* edit : {EditCaption, EditFormula, EditHint})
        edit->setGeometry(editLeft, edit->y(), kEditRight - editLeft, edit->height());
}

void TFormForFillCustomButton::FormCreate()
{
    // Button 3 proposes "Custom3" as caption and hint; the formula stays empty for the user to
    // fill.
    const QString proposed = QStringLiteral("Custom") + QString::number(ButtonNumber);
    EditCaption->setText(proposed);
    EditHint->setText(proposed);
}

// Runs at each show, so a dialog that was moved and is shown again returns to the centre. move()
// takes the top left corner, hence half the size is subtracted: (137, 77) for 275 x 155. Without a
// primary screen the position is left alone.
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
    // Set on showing rather than on construction, so a dialog shown a second time starts in the
    // caption again.
    EditCaption->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormForFillCustomButton::ButtonHelpClick()
{
    help::ShowHelp(QStringLiteral("Customizing buttons"));
}
