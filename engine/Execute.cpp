// SPDX-License-Identifier: GPL-3.0-or-later
// Command execution: binary operators, parentheses and "PI".
#include "engine/Calculator.h"

#include "engine/Numeric.h"
#include "engine/Operations.h"
#include "engine/TextUnits.h"
#include "platform/CalcError.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace {

bool IsBinaryOperator(const std::string& name)
{
    static const char* const kOperators[] = {"+", "-", "*", "/", "x^y", "y^x", "log", "Mod", "%", "AND", "XOR", "OR"};
    return std::find(std::begin(kOperators), std::end(kOperators), name) != std::end(kOperators);
}

struct BitCommand {
    const char* name;
    BitOperator op;
};
constexpr BitCommand kBitCommands[] = {
    {"Mod", BitOperator::Mod}, {"AND", BitOperator::And}, {"OR", BitOperator::Or}, {"XOR", BitOperator::Xor}};

// Joins history pieces. (Chains of operator+ on strings trip a false overlap
// warning of GCC 12 here.)
std::string Join(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

// The steps run in a fixed order: open a level, apply the waiting operator, store a new left
// operand, run the function, close a level. For 2 + 3 =, "+" stores 2 and sets the entry to "0";
// "=" then applies it with x = 3, which leaves "5" in the entry and "2+3" in the history.
void TCalculator::ExecuteCommand(int n, double x)
{
    const std::string& name = commands::Name(n);
    if (name == "(" && ParenDepth >= kParenLevels - 1)
        return;
    ProtectedBranchFailed = false;

    if (name == "(") {
        // ParenDepth is -1 with no level open, so the first "(" uses slot 0; the check at the top
        // keeps the index within the array.
        ++ParenDepth;
        ParenLevel& level = ParenStack[static_cast<std::size_t>(ParenDepth)];
        level.SavedAccumulator = Accumulator;
        level.SavedOperator = PendingOperator;
        // The outer operator now waits in the saved level. Left marked as waiting, it would be
        // applied just below, before the inner expression exists.
        PendingApplied = true;
        Display_.ShowStack("0");
        Display_.ShowOperator("");
    }

    // "Clear" discards a waiting operator instead of applying it: one that
    // failed stays waiting, and an operand that can never be applied (1E20
    // AND ...) would otherwise fail every later command, "Clear" included.
    const bool clearing = name == "Clear";
    // Runs before a new operator is stored, so chains go from left to right without precedence: 2
    // + 3 * 4 = gives 5 at "*" and then 20.
    if (!PendingApplied && !PendingOperator.empty() && !clearing)
        ApplyPendingOperator(n, x);

    if (IsBinaryOperator(name)) {
        // Read from the entry rather than from x, because applying the waiting operator may just
        // have put its result there.
        Accumulator = DisplayTextToValue(EntryText);
        PendingOperator = name;
        Display_.ShowOperator(name);
        PendingApplied = false;
        Display_.ShowStack(Utf16Left(EntryText, kStackWidth));
        EntryText.assign(1, '0'); // the display keeps the left operand
        if (HistoryText.empty())
            HistoryText = DecimalText(Accumulator);
    }

    // The entry is read again because the steps above may have changed it; at ")" this is the
    // value of the whole inner expression.
    const double v = clearing ? 0 : DisplayTextToValue(EntryText);
    ApplyFunction(n, v);

    if (name == "PI") {
        SetEntryText(ValueToDisplayText(kPiDouble));
        EntryInProgress = false;
    }

    if (name == ")" && ParenDepth >= 0) {
        const ParenLevel& level = ParenStack[static_cast<std::size_t>(ParenDepth)];
        PendingOperator = level.SavedOperator;
        Accumulator = level.SavedAccumulator;
        // With no outer operator this stays false, and the empty PendingOperator is what keeps the
        // next command from applying anything.
        PendingApplied = false;
        // In 2 * (3 + 4) the inner sum has already been applied, so v is 7 and the restored "*"
        // gives 14.
        if (!PendingOperator.empty())
            ApplyPendingOperator(commands::IndexOf(PendingOperator), v);
        --ParenDepth;
    }

    Display_.ShowStatus(HistoryText);
}

void TCalculator::ApplyPendingOperator(int n, double x)
{
    const Ext A = Accumulator;
    const std::string H = HistoryText;
    // A zero operand is computed but not written to the history: pressing "+" twice after 2 adds
    // the "0" entry, and the history stays "2".
    const bool extend = x != 0;
    const std::string X = extend ? DecimalText(x) : std::string();
    const std::string op = PendingOperator;

    // Extends the history, computes the result and shows it, in this order:
    // a fault in the computation leaves the history extended and the entry as it was.
    const auto apply = [&](const std::string& history, auto compute) {
        if (extend)
            HistoryText = history;
        const double r = compute();
        SetEntryText(ValueToDisplayText(r));
    };
    const std::string wrapped = Join({"(", H, ")"});

    // Only these two catch their faults and go on to the cleanup at the end. A fault in another
    // operator leaves the method before that cleanup, so the operator stays waiting. In "log" the
    // left operand is the base: A = 2 and x = 8 give 3.
    if (op == "/" || op == "log") {
        try {
            if (op == "/")
                apply(Join({wrapped, "/", X}), [&] { return ToDouble(Div(A, x)); });
            else
                apply(Join({"log(", H, "),", X, ")"}), [&] { return ToDouble(Div(Ln(x), Ln(A))); });
        } catch (const CalcError&) {
            if (op == "/" && x == 0)
                Display_.ReportDivideByZero();
            Accumulator = 0;
            Display_.ShowStack("0");
            ProtectedBranchFailed = true;
        }
    } else if (op == "+") {
        apply(Join({H, "+", X}), [&] { return ToDouble(Add(A, x)); });
    } else if (op == "-") {
        apply(Join({H, "-", X}), [&] { return ToDouble(Sub(A, x)); });
    } else if (op == "*") {
        apply(Join({wrapped, "*", X}), [&] { return ToDouble(Mul(A, x)); });
    } else if (op == "x^y") {
        apply(Join({wrapped, "^", X}), [&] { return ToDouble(Power(A, x)); });
    } else if (op == "y^x") {
        // The operands change places: the left one is the exponent, so A = 3 and x = 2 give 8.
        apply(Join({EntryText, "^", wrapped}), [&] { return ToDouble(Power(x, A)); });
    } else if (op == "%") {
        // Takes x percent of the left operand: A = 200 and x = 15 give 30.
        apply(Join({wrapped, "%", X}), [&] { return ToDouble(Div(Mul(x, A), 100)); });
    } else {
        for (const BitCommand& bit : kBitCommands)
            if (op == bit.name)
                apply(Join({wrapped, bit.name, X}), [&] { return ApplyBitOperator(bit.op, A, x); });
    }

    PendingOperator.clear();
    Display_.ShowOperator(commands::Name(n));
    PendingApplied = true;
    EntryInProgress = false;
}
