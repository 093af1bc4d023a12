// SPDX-License-Identifier: GPL-3.0-or-later
// The parser of the expression evaluator: recursive descent that computes
// while it parses.
#include "analyzer/TAnalyzer.h"

#include "analyzer/UpperCase.h"
#include "engine/NumberText.h"
#include "engine/Numeric.h"
#include "engine/Operations.h"
#include "platform/CalcError.h"

#include <algorithm>

namespace {

// ErrorText holds the English text; the window shows it translated.
constexpr msg::Source kNotExpression = ZERKEL_MARK("CalcError", "This is not expression");
constexpr msg::Source kSyntaxError = ZERKEL_MARK("CalcError", "Syntax error");
constexpr msg::Source kExpectClose = ZERKEL_MARK("CalcError", "Except )");
constexpr msg::Source kTooDeep = ZERKEL_MARK("CalcError", "Expression too deeply nested");

// Parentheses and "^" operands each cost one recursion of the parser. Far
// below what the stack holds, even with sanitizers, and far above anything
// typed by hand.
constexpr int kMaxNesting = 256;

} // namespace

// Counts one level of nesting for as long as it lives, and refuses the level
// that would reach the limit. Unwinding an error leaves the count balanced.
class TAnalyzerClass::NestingGuard {
public:
    explicit NestingGuard(int& depth) : depth_(depth)
    {
        if (depth_ + 1 >= kMaxNesting)
            throw CalcError(kTooDeep);
        ++depth_;
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

// ---- parser -------------------------------------------------------------------

bool TAnalyzerClass::Evaluate()
{
    Expression = UpperCaseLetters(Expression);
    ReadToken();
    if (TokenText.empty()) {
        ErrorText = kNotExpression.text;
        return false;
    }
    double value = 0;
    ParseLogical(value);
    // Tokens left over are ignored: "2 3" is 2.
    ResultText = numeric::DecimalText(value, separator_);
    return true;
}

// An operand into which nothing is read (as after the "+" of "1+") counts 0;
// hence every right operand starts at 0 rather than at its previous value.

void TAnalyzerClass::ParseLogical(double& value)
{
    ParseSum(value);
    while (std::find(OperatorWords.begin(), OperatorWords.end(), TokenText) != OperatorWords.end()) {
        const std::string op = TokenText;
        ReadToken();
        double right = 0;
        ParseSum(right);
        ApplyOperation(op, value, right);
    }
}

void TAnalyzerClass::ParseSum(double& value)
{
    ParseProduct(value);
    while (TokenText == "+" || TokenText == "-") {
        const std::string op = TokenText;
        ReadToken();
        double right = 0;
        ParseProduct(right);
        ApplyOperation(op, value, right);
    }
}

void TAnalyzerClass::ParseProduct(double& value)
{
    ParsePower(value);
    while (TokenText == "*" || TokenText == "/") {
        const std::string op = TokenText;
        ReadToken();
        double right = 0;
        ParsePower(right);
        ApplyOperation(op, value, right);
    }
}

void TAnalyzerClass::ParsePower(double& value)
{
    ParseFunction(value);
    while (TokenText == "^") {
        ReadToken();
        double right = 0;
        {
            // Right-associative through recursion, so a chain of "^" nests.
            const NestingGuard level(nesting_);
            ParsePower(right);
        }
        ApplyOperation("^", value, right);
    }
}

void TAnalyzerClass::ParseFunction(double& value)
{
    // A name that begins the operand is met here as a "Syntax error" first;
    // the function's result then replaces whatever the value held.
    ParseSigned(value);
    while (FunctionIndex(TokenText) >= 0) {
        const std::string name = TokenText;
        ReadToken();
        double argument = 0;
        ParseSigned(argument);
        ApplyOperation(name, value, argument);
    }
}

void TAnalyzerClass::ParseSigned(double& value)
{
    // One sign, bound to the primary alone: -2^2 is (-2)^2.
    bool negative = false;
    if (TokenKind == tkSymbol && (TokenText == "+" || TokenText == "-")) {
        negative = TokenText == "-";
        ReadToken();
    }
    ParsePrimary(value);
    if (negative)
        value = -value;
}

void TAnalyzerClass::ParsePrimary(double& value)
{
    if (TokenKind == tkSymbol && TokenText == "(") {
        const NestingGuard level(nesting_);
        ReadToken();
        ParseLogical(value);
        if (TokenText == ")")
            ReadToken();
        else
            ErrorText = kExpectClose.text;
        return;
    }
    ParseNumber(value);
}

void TAnalyzerClass::ParseNumber(double& value)
{
    if (TokenKind == tkNumber) {
        value = numeric::ParseDecimal(TokenText, separator_);
        ReadToken();
        return;
    }
    ErrorText = kSyntaxError.text;
}

// ---- operations ---------------------------------------------------------------

void TAnalyzerClass::ApplyOperation(const std::string& name, double& left, double right)
{
    using namespace numeric;
    Ext result = 0;
    if (const BinaryOperator* op = WordOperator(name))
        result = op->compute(left, right);
    else if (const UnaryFunction* function = WordFunction(name))
        result = function->compute(right);
    else
        return; // not an operation: the value stays
    left = ToDouble(result);
}
