// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CalcDisplay.h"
#include "engine/CommandTable.h"
#include "engine/Operations.h"

#include <array>
#include <string>

// The calculator without the window: the state of the calculation and the
// keypad's commands. Texts are UTF-8, in the current radix and with the
// regional decimal separator. What it does it shows through a TCalcDisplay;
// faults of the arithmetic leave it as CalcError, after whatever had already
// been shown.
class TCalculator {
public:
    static constexpr int kCommandCount = commands::kCount;
    static constexpr int kParenLevels = 21;
    // The entry holds at most this many characters; more digits are ignored.
    static constexpr std::size_t kLongestEntry = 22;
    // The stack shows the start of the left operand.
    static constexpr std::size_t kStackWidth = 13;
    // A pasted text longer than this is refused.
    static constexpr std::size_t kLongestPaste = 255;

    struct ParenLevel {
        double SavedAccumulator = 0;
        std::string SavedOperator;
    };

    explicit TCalculator(TCalcDisplay& display);

    // The start state: "0" entered, nothing pending, an empty history.
    void Reset();

    // ---- settings the window passes on ----
    void SetSeparator(const std::string& separator);
    const std::string& Separator() const { return separator_; }
    // Items of the radix group (radix::k...Item) and of the angle group (angle::k...).
    int RadixItem() const { return radixItem_; }
    int CurrentRadix() const { return radix::kOfItem[radixItem_]; }
    // Shows the entry in another radix. When the entry cannot be written in
    // it, the radix stays as it was and the fault is raised.
    void SelectRadix(int item);
    int AngleUnit() const { return angleUnit_; }
    void SetAngleUnit(int unit) { angleUnit_ = unit; }

    // ---- the keypad ----
    // A click on keypad button n.
    void Press(int n);
    void ExecuteCommand(const commands::Command& command, double x);
    // caption: what the operator field shows afterwards, the name of the
    // command being executed (or of the outer operator when a level closes).
    void ApplyPendingOperator(const std::string& caption, double x);
    void ApplyFunction(const commands::Command& command, double X);
    // What a function key computes of X, in the current angle unit.
    double FunctionValue(const numeric::UnaryFunction& f, double X) const;

    // ---- number texts ----
    std::string ValueToDisplayText(double x) const;
    double DisplayTextToValue(const std::string& text);
    std::string DecimalText(double x) const;
    double ParseDecimal(const std::string& text) const;
    double RadixTextToValue(const std::string& text, int radix) const;
    // The value of the entry, as a formula's X reads it.
    double EntryValue();

    // ---- the entry from outside the keypad ----
    // Reads a pasted text (trimmed, at most kLongestPaste characters) into the entry.
    void Paste(const std::string& text);
    // Empties the entry for a cut; returns what it held.
    std::string CutEntry();
    // A typed expression's value becomes the entry, the expression the history.
    void TakeExpressionResult(const std::string& result, const std::string& expression);
    // A custom button's result becomes the entry.
    void TakeFormulaResult(const std::string& result);

    // ---- the state of the calculation ----
    std::string EntryText;
    std::string PendingOperator;
    std::string HistoryText;
    double Accumulator = 0;
    double MemoryValue = 0;
    std::array<ParenLevel, kParenLevels> ParenStack;
    int ParenDepth = -1;
    bool PendingApplied = true;
    bool EntryInProgress = true;

private:
    void SetEntryText(const std::string& text);
    void AppendDigit(const std::string& ch);
    bool IsDigitCommand(const std::string& name) const;
    void BackspaceEntry();
    bool ApplyUnaryFunction(const commands::Command& command, double X);
    void ClearParenStack();

    TCalcDisplay& display_;
    std::string separator_ = ".";
    int radixItem_ = radix::kDecItem;
    int angleUnit_ = angle::kRadians;
    // Set when the protected "/" or "log" branch failed during the command
    // under way: an "=" in that command then files no pocket row, because the
    // shown value was never computed.
    bool ProtectedBranchFailed = false;
};
