// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's buttons: each runs its command in the calculator.
#include "window/MainUnit.h"

#include "analyzer/EnterExp.h"
#include "analyzer/ExpressionInput.h"
#include "platform/ui/CoreMessage.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

void TFormMain::ReadRegionalSettings()
{
    Calc->SetSeparator(QLocale().decimalPoint().toStdString());
    KeypadButtons[commands::kDecimalSeparator]->setText(DecimalSeparator());
}

void TFormMain::CalcClickTotal(int n)
{
    Calc->Press(n);
    if (n == commands::kComplexExpression)
        ComplexExpressionCommand();
}

void TFormMain::RadioGroupIschislClick(int item)
{
    try {
        Calc->SelectRadix(item);
    } catch (...) {
        // The selection goes back to the radix the entry is written in, so the
        // radio group never disagrees with the text on display.
        const QSignalBlocker block(IschislButtons);
        IschislButtons->button(Calc->RadixItem())->setChecked(true);
        throw;
    }
}

void TFormMain::RadioGroupGradClick(int item)
{
    Calc->SetAngleUnit(item);
}

// The keypad's complex-expression command: a typed expression becomes the value on display.
void TFormMain::ComplexExpressionCommand()
{
    if (FormForEnterExpression->exec() != QDialog::Accepted)
        return;
    const QString text = FormForEnterExpression->EditExpression->text();
    if (text.isEmpty())
        return;
    std::string error;
    if (!EnterExpression(*Calc, text.toStdString(), error))
        dialogs::ShowError(ShownMessage(error));
}
