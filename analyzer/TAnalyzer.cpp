#include "analyzer/TAnalyzer.h"

#include "analyzer/Funcs.h"
#include "analyzer/UpperCase.h"
#include "engine/NumberText.h"
#include "engine/Numeric.h"
#include "platform/CalcError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Indexes into FunctionNames.
enum Function {
    fnRound,
    fnSin,
    fnCos,
    fnTan,
    fnCtan,
    fnLg,
    fnLn,
    fnExp,
    fnArcSin,
    fnArcCos,
    fnArcTan,
    fnArcCt,
    fnLog,
    fnAbs,
    fnSinh,
    fnCosh,
    fnTanh,
    fnCtanh,
    fnSqrt,
};

// Indexes into OperatorWords.
enum Word { wdOr, wdXor, wdAnd, wdMod };

const char* const kNotExpression = "This is not expression";
const char* const kSyntaxError = "Syntax error";
const char* const kExpectClose = "Except )";
const char* const kTooDeep = "Expression too deeply nested";

// Parentheses and "^" operands each cost one recursion of the parser. Far
// below what the stack holds, even with sanitizers, and far above anything
// typed by hand.
constexpr int kMaxNesting = 256;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsSeparator(char c)
{
    return c == ',' || c == '.';
}
bool IsSymbol(char c)
{
    switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '%':
    case '(':
    case ')':
        return true;
    default:
        return false;
    }
}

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

TAnalyzerClass::TAnalyzerClass(std::string separator)
    : FunctionNames{"ROUND",  "SIN",   "COS", "TAN", "CTAN", "LG",   "LN",   "EXP",   "ARCSIN", "ARCCOS",
                    "ARCTAN", "ARCCT", "LOG", "ABS", "SINH", "COSH", "TANH", "CTANH", "SQRT"},
      OperatorWords{"OR", "XOR", "AND", "MOD"}, separator_(std::move(separator))
{
}

// ---- scanner ------------------------------------------------------------------

namespace {

// Positions are 32-bit; a text beyond that reads as if it ended there.
std::int32_t ScanLength(const std::string& text)
{
    constexpr std::size_t kLimit = std::numeric_limits<std::int32_t>::max() - 1;
    return static_cast<std::int32_t>(std::min(text.size(), kLimit));
}

bool ContinuesWith(const std::string& text, std::int32_t position, const std::string& word)
{
    const auto at = static_cast<std::size_t>(position - 1);
    return static_cast<std::size_t>(ScanLength(text)) - at >= word.size() && text.compare(at, word.size(), word) == 0;
}

} // namespace

int TAnalyzerClass::MatchOperatorWord()
{
    for (std::size_t i = 0; i < OperatorWords.size(); ++i) {
        if (ContinuesWith(Expression, Position, OperatorWords[i])) {
            Position += static_cast<std::int32_t>(OperatorWords[i].size());
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TAnalyzerClass::MatchFunctionName()
{
    // SINH must not read as SIN followed by H: the longest name wins.
    int best = -1;
    for (std::size_t i = 0; i < FunctionNames.size(); ++i) {
        if (ContinuesWith(Expression, Position, FunctionNames[i]) &&
            (best < 0 || FunctionNames[i].size() > FunctionNames[static_cast<std::size_t>(best)].size()))
            best = static_cast<int>(i);
    }
    if (best >= 0)
        Position += static_cast<std::int32_t>(FunctionNames[static_cast<std::size_t>(best)].size());
    return best;
}

int TAnalyzerClass::FunctionIndex(const std::string& text) const
{
    const auto it = std::find(FunctionNames.begin(), FunctionNames.end(), text);
    return it == FunctionNames.end() ? -1 : static_cast<int>(it - FunctionNames.begin());
}

void TAnalyzerClass::ReadToken()
{
    const std::int32_t length = ScanLength(Expression);
    const auto at = [this](std::int32_t pos) { return Expression[static_cast<std::size_t>(pos - 1)]; };

    while (Position <= length && at(Position) == ' ')
        ++Position;

    if (Position <= length) {
        const char c = at(Position);
        if (IsSymbol(c)) {
            TokenText.assign(1, c);
            TokenKind = tkSymbol;
            ++Position;
            return;
        }
        const std::int32_t start = Position;
        const int word = MatchOperatorWord();
        if (word >= 0) {
            TokenText = OperatorWords[static_cast<std::size_t>(word)];
            TokenKind = tkSymbol;
            return;
        }
        const int function = MatchFunctionName();
        if (function >= 0) {
            TokenText = FunctionNames[static_cast<std::size_t>(function)];
            TokenKind = tkFunction;
            return;
        }
        if (IsDigit(c) || IsSeparator(c)) {
            // Digits with at most one separator, "," and "." alike; which one
            // the number may use is decided when it is read.
            bool separatorSeen = false;
            while (Position <= length) {
                const char d = at(Position);
                if (IsSeparator(d)) {
                    if (separatorSeen)
                        break;
                    separatorSeen = true;
                } else if (!IsDigit(d)) {
                    break;
                }
                ++Position;
            }
            TokenText =
                Expression.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(Position - start));
            TokenKind = tkNumber;
            return;
        }
        if (c == 'X' && XDefined) {
            ++Position;
            TokenText = DecimalText(XValue, separator_);
            TokenKind = tkNumber;
            return;
        }
    }

    // End of the text, or nothing that begins a token: the end token. Position
    // stays, so every further read gives the end token again and each loop of
    // the parser stops.
    TokenText.clear();
    TokenKind = tkSymbol;
}

// ---- parser -------------------------------------------------------------------

bool TAnalyzerClass::Evaluate()
{
    Expression = UpperCaseLetters(Expression);
    ReadToken();
    if (TokenText.empty()) {
        ErrorText = kNotExpression;
        return false;
    }
    double value = 0;
    ParseLogical(value);
    // Tokens left over are ignored: "2 3" is 2.
    ResultText = DecimalText(value, separator_);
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
            ErrorText = kExpectClose;
        return;
    }
    ParseNumber(value);
}

void TAnalyzerClass::ParseNumber(double& value)
{
    if (TokenKind == tkNumber) {
        value = ParseDecimal(TokenText, separator_);
        ReadToken();
        return;
    }
    ErrorText = kSyntaxError;
}

// ---- operations ---------------------------------------------------------------

void TAnalyzerClass::ApplyOperation(const std::string& name, double& left, double right)
{
    const Ext l = left;
    const Ext r = right;
    Ext result = 0;

    if (name == "+") {
        result = Add(l, r);
    } else if (name == "-") {
        result = Sub(l, r);
    } else if (name == "*") {
        result = Mul(l, r);
    } else if (name == "/") {
        result = Div(l, r);
    } else if (name == "^") {
        result = Power(l, r);
    } else if (const auto word = std::find(OperatorWords.begin(), OperatorWords.end(), name);
               word != OperatorWords.end()) {
        const std::int64_t a = RoundToInt64(l);
        const std::int64_t b = RoundToInt64(r);
        std::int64_t n = 0;
        switch (static_cast<Word>(word - OperatorWords.begin())) {
        case wdOr:
            n = a | b;
            break;
        case wdXor:
            n = a ^ b;
            break;
        case wdAnd:
            n = a & b;
            break;
        case wdMod:
            n = ModInt64(a, b);
            break;
        }
        result = static_cast<Ext>(n);
    } else {
        switch (FunctionIndex(name)) {
        case fnRound:
            result = static_cast<Ext>(RoundToInt64(r));
            break;
        case fnSin:
            result = Sin(r);
            break;
        case fnCos:
            result = Cos(r);
            break;
        case fnTan:
            result = Tan(r);
            break;
        case fnCtan:
            result = Div(1, Tan(r));
            break;
        case fnLg:
        case fnLog:
            result = Lg(r);
            break;
        case fnLn:
            result = Ln(r);
            break;
        case fnExp:
            result = Exp(r);
            break;
        case fnArcSin:
            result = ArcSin(r);
            break;
        case fnArcCos:
            result = ArcCos(r);
            break;
        case fnArcTan:
            result = ArcTan(r);
            break;
        case fnArcCt:
            result = ArcCot(r);
            break;
        case fnAbs:
            result = std::fabs(r);
            break;
        case fnSinh:
            result = Sinh(r);
            break;
        case fnCosh:
            result = Cosh(r);
            break;
        case fnTanh:
            result = Tanh(r);
            break;
        case fnCtanh:
            result = Div(1, Tanh(r));
            break;
        case fnSqrt:
            result = Sqrt(r);
            break;
        default:
            return; // not an operation: the value stays
        }
    }
    left = ToDouble(result);
}
