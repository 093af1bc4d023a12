// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's complex-expression command: a typed expression becomes the value on display.
#include "window/MainUnit.h"

#include "analyzer/EnterExp.h"
#include "analyzer/ExpressionInput.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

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
