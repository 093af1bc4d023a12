// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Operations.h"

#include <array>
#include <cstdint>
#include <string>

// Kind of the scanner's current token. The end of the text is the symbol
// token with an empty text.
enum TTokenKind { tkNumber = 0, tkSymbol = 3, tkFunction = 4 };

// Scans, parses and evaluates one infix expression such as
// "123,34 + cos(12,5) / sqrt(sin(2,01) + cos(0,78))". The parser is recursive
// descent and computes while it parses; angles are radians, numbers decimal.
//
// One object serves one evaluation: set Expression (and XValue/XDefined when
// the letter X should stand for a value), call Evaluate, then read ResultText
// when it returned true or ErrorText when it returned false. Faults of the
// arithmetic (and a number written with the wrong separator, and nesting too
// deep to follow) leave Evaluate as a CalcError; nothing here catches them.
class TAnalyzerClass {
public:
    // separator: the regional decimal separator, used to read number tokens
    // and to write ResultText and the text of X.
    explicit TAnalyzerClass(std::string separator);

    std::int32_t Position = 1; // 1-based index of the next character to read
    TTokenKind TokenKind = tkNumber;
    std::string TokenText;
    // Read from the rows of the shared operation tables.
    std::array<std::string, numeric::kFunctionNameCount> FunctionNames;
    std::array<std::string, numeric::kOperatorWordCount> OperatorWords;
    std::string Expression; // upper-cased by Evaluate
    std::string ResultText;
    std::string ErrorText; // the last message recorded
    double XValue = 0;
    bool XDefined = false;

    // Reads the token at Position into TokenText/TokenKind and moves past it.
    // Where no token begins (end of text, trailing spaces, a character that
    // starts nothing) the result is the end token and Position stays.
    void ReadToken();
    // Index of the operator word / function name the text continues with at
    // Position (the longest name wins), Position moved past it; -1 otherwise.
    int MatchOperatorWord();
    int MatchFunctionName();
    // Index of the function name equal to the whole of text, or -1.
    int FunctionIndex(const std::string& text) const;

    // False only when the text holds no first token ("This is not expression").
    bool Evaluate();

    // Grammar levels from the lowest precedence up; each computes into value.
    void ParseLogical(double& value);
    void ParseSum(double& value);
    void ParseProduct(double& value);
    void ParsePower(double& value);
    void ParseFunction(double& value);
    void ParseSigned(double& value);
    void ParsePrimary(double& value);
    void ParseNumber(double& value);

    // left := left <name> right for an operator, name(right) for a function.
    void ApplyOperation(const std::string& name, double& left, double right);

private:
    class NestingGuard;

    std::string separator_;
    int nesting_ = 0; // parentheses and "^" operands currently open
};
