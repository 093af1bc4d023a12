// The keypad's complex-expression command: a typed expression becomes the value on display.
#include "window/MainUnit.h"

#include "analyzer/EnterExp.h"
#include "analyzer/TAnalyzer.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

void TFormMain::ComplexExpressionCommand()
{
    if (FormForEnterExpression->exec() != QDialog::Accepted)
        return;
    const QString text = FormForEnterExpression->EditExpression->text();
    if (text.isEmpty())
        return;
    TAnalyzerClass analyzer(SeparatorUtf8);
    analyzer.Expression = text.toStdString();
    if (analyzer.Evaluate()) {
        SetEntryText(QString::fromStdString(analyzer.ResultText));
        HistoryText = QString::fromStdString(analyzer.Expression);
        ShowStatus(HistoryText);
        EntryInProgress = false;
    } else {
        dialogs::ShowError(QString::fromStdString(analyzer.ErrorText));
    }
}
