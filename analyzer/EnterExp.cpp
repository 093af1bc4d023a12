// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyzer/EnterExp.h"

#include "platform/ui/AccessibleText.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/FitCaption.h"
#include "platform/ui/FitLabel.h"
#include "platform/ui/Help.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace {

// The room between the label and the field, and where the field ends.
constexpr int kLabelGap = 4;
constexpr int kEditRight = 364;

// The example expression, written with a comma where the regional decimal
// separator goes; it is a formula, the same in every language.
const char* const kExample = "123,34 + cos(12;5) / sqrt(sin(2,01) + cos(0,78))";

constexpr AccessibleText kTexts[] = {
    {"EditExpression", QT_TRANSLATE_NOOP("TFormForEnterExpression", "Enter complex expression"),
     QT_TRANSLATE_NOOP("TFormForEnterExpression", "An expression with numbers, + - * / ^ %, parentheses and "
                                                  "functions; OK puts its value on the display")},
    {"ButtonOk", nullptr, QT_TRANSLATE_NOOP("TFormForEnterExpression", "Calculates the expression")},
    {"ButtonHelp", nullptr,
     QT_TRANSLATE_NOOP("TFormForEnterExpression", "Opens the help on the mathematical functions")},
};

} // namespace

TFormForEnterExpression::TFormForEnterExpression(QWidget* parent)
    : TWindowModalDialog(parent,
                         Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormForEnterExpression"));
    setWindowTitle(tr("Enter complex expression"));
    setFixedSize(372, 96);

    Label1 = new QLabel(tr("Enter complex expression"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label takes the width its text needs; the field keeps its right
    // edge and starts after it.
    Label1->setGeometry(8, 10, 132, 21);
    Label1->resize(Label1->size().expandedTo(Label1->sizeHint()));
    EditExpression = new QLineEdit(this);
    EditExpression->setObjectName(QStringLiteral("EditExpression"));
    const int editLeft = Label1->geometry().right() + 1 + kLabelGap;
    EditExpression->setGeometry(editLeft, 10, kEditRight - editLeft, 21);
    EditExpression->setMaxLength(32767 * 1024); // no practical limit
    Label1->setBuddy(EditExpression);

    // A longer example (another language's words) is drawn narrower, never cut.
    Label2 = new TFitLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(4, 36, 364, 16);
    Label2->setAlignment(Qt::AlignCenter);
    QFont small = Label2->font();
    small.setPixelSize(10);
    Label2->setFont(small);
    ShowExample();

    ButtonOk = new QPushButton(tr("OK"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(128, 62, 75, 25);
    ButtonOk->setDefault(true); // Enter in the field is OK
    ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(208, 62, 75, 25);
    ButtonHelp = new QPushButton(tr("Help"), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setGeometry(288, 62, 75, 25);
    WidenRowToFit({ButtonOk, ButtonCancel, ButtonHelp});

    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { RunGuarded([this] { ButtonHelpClick(); }); });

    ApplyAccessibleTexts(this, kTexts);
    SetTabOrder(this, {"EditExpression", "ButtonOk", "ButtonCancel", "ButtonHelp"});
}

void TFormForEnterExpression::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormForEnterExpression::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ShowExample();
    TWindowModalDialog::changeEvent(event);
}

void TFormForEnterExpression::ShowExample()
{
    // Typed as it stands, the example works: its numbers are written with
    // the regional separator.
    const QString example = QString::fromLatin1(kExample).replace(u',', QLocale().decimalPoint());
    //: The example expression, between angle brackets, below the field.
    Label2->setText(tr("< For example: %1 >").arg(example));
}

void TFormForEnterExpression::FormActivate()
{
    // The old expression is selected, so typing replaces it.
    EditExpression->setFocus(Qt::ActiveWindowFocusReason);
    EditExpression->selectAll();
}

void TFormForEnterExpression::ButtonHelpClick()
{
    help::ShowHelp(QStringLiteral("Mathematical functions"));
}
