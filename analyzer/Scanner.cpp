// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner of the expression evaluator: numbers, symbols, operator words
// and function names, one token at a time.
#include "analyzer/TAnalyzer.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace {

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

namespace {

// The evaluator's names of the rows, in the rows' order; the rows with a
// name that is a word come first.
template <typename Row, std::size_t N> void FillNames(std::array<std::string, N>& names, std::span<const Row> rows)
{
    for (std::size_t i = 0; i < N; ++i)
        names[i] = rows[i].wordName;
}

} // namespace

TAnalyzerClass::TAnalyzerClass(std::string separator) : separator_(std::move(separator))
{
    FillNames(FunctionNames, numeric::UnaryFunctions());
    FillNames(OperatorWords, numeric::BinaryOperators());
}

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
            TokenText = numeric::DecimalText(XValue, separator_);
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
