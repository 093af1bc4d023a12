// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's buttons: each runs its command in the calculator.
#include "window/MainUnit.h"

#include "analyzer/EnterExp.h"
#include "analyzer/ExpressionInput.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

void TFormMain::ReadRegionalSettings()
{
    Calc->SetSeparator(QLocale().decimalPoint().toStdString());
    CommandTable[cmd::kDecimalSeparator].Button->setText(DecimalSeparator());
}

void TFormMain::BuildCommandTable()
{
    for (int n = 0; n < kCommandCount; ++n) {
        CommandEntry& entry = CommandTable[static_cast<size_t>(n)];
        entry.Name = QString::fromStdString(commands::Name(n));
        entry.KeyHint = QString::fromStdString(commands::KeyHint(n));
    }
}

int TFormMain::IndexOfButton(const QObject* button) const
{
    for (int n = 0; n < kCommandCount; ++n)
        if (CommandTable[static_cast<size_t>(n)].Button == button)
            return n;
    return -1;
}

int TFormMain::IndexOfCommand(const QString& name) const
{
    return commands::IndexOf(name.toStdString());
}

void TFormMain::CalcClickTotal(QObject* sender)
{
    const int n = IndexOfButton(sender);
    if (n < 0)
        return;
    Calc->Press(n);
    if (n == cmd::kComplexExpression)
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
        dialogs::ShowError(QString::fromStdString(error));
}
