// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyzer/ExpressionInput.h"

#include "analyzer/TAnalyzer.h"
#include "engine/Calculator.h"

bool EnterExpression(TCalculator& calculator, const std::string& text, std::string& error)
{
    TAnalyzerClass analyzer(calculator.Separator());
    analyzer.Expression = text;
    if (!analyzer.Evaluate()) {
        error = analyzer.ErrorText;
        return false;
    }
    // Evaluate has upper-cased Expression in place, so the history receives that form rather than
    // the text as typed.
    calculator.TakeExpressionResult(analyzer.ResultText, analyzer.Expression);
    return true;
}

void ApplyFormula(TCalculator& calculator, const std::string& formula)
{
    TAnalyzerClass analyzer(calculator.Separator());
    analyzer.Expression = formula;
    analyzer.XValue = calculator.EntryValue();
    analyzer.XDefined = true;
    // A CalcError thrown by Evaluate passes to the caller before the entry is touched; a false
    // return is dropped here without a message.
    if (analyzer.Evaluate())
        calculator.TakeFormulaResult(analyzer.ResultText);
}
