// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: its state, and a key press from number entry through the
// command it runs to what it shows.
#include "engine/Calculator.h"

#include "engine/NumberText.h"
#include "engine/Numeric.h"
#include "engine/Operations.h"
#include "engine/TextUnits.h"
#include "platform/CalcError.h"

// Runs the keypad calculator as a state machine driven by Press. Digits, the separator, backspace
// and sign change edit EntryText; other commands go through ExecuteCommand, which applies the
// waiting operator, stores a new one if the command is binary, then runs the command's own
// function. Accumulator, PendingOperator and PendingApplied carry the left operand and its
// operator between presses, and EntryInProgress decides whether the next digit extends the entry
// or replaces it. Construction already shows "0", so the display must be ready by then and must
// outlive the calculator.
TCalculator::TCalculator(TCalcDisplay& display) : display_(display)
{
    Reset();
}

// EntryInProgress can start true because AppendDigit drops a lone "0": pressing 7 gives "7", not
// "07". MemoryValue is not touched.
void TCalculator::Reset()
{
    ClearParenStack();
    PendingOperator.clear();
    HistoryText.clear();
    PendingApplied = true;
    EntryInProgress = true;
    SetEntryText("0");
}

void TCalculator::ClearParenStack()
{
    for (ParenLevel& level : ParenStack)
        level.SavedOperator.clear();
    // ParenDepth is the index of the innermost open level, so -1 means that none is open.
    ParenDepth = -1;
}

void TCalculator::SetEntryText(const std::string& text)
{
    EntryText = text;
    display_.ShowEntry(EntryText);
}

void TCalculator::Press(int n)
{
    if (n < 0 || n >= kCommandCount)
        return;
    const commands::Command& command = commands::Row(n);
    const std::string& name = command.name;

    if (name == "Back" && !EntryText.empty()) {
        BackspaceEntry();
    } else if (IsDigitCommand(name) || (name == "," && EntryText.find(separator_) == std::string::npos)) {
        // A finished result is replaced, not extended: with 22,25 shown, 7 gives "7".
        if (!EntryInProgress) {
            EntryText = "0";
            EntryInProgress = true;
        }
        // The decimal key types the regional separator.
        AppendDigit(name == "," ? separator_ : name);
    } else if (name == "+/-") {
        // EntryInProgress stays as it was, so digits typed after a sign change still extend an
        // unfinished entry.
        SetEntryText(ValueToDisplayText(-DisplayTextToValue(EntryText)));
    } else {
        // With all parenthesis levels open there is no room for another one.
        if (name == "(" && ParenDepth >= kParenLevels - 1)
            return;
        // "Clear" throws the calculation away, so it reads nothing: an entry
        // that cannot be read must not stand in the way of clearing it.
        ExecuteCommand(command, name == "Clear" ? 0 : DisplayTextToValue(EntryText));
    }
}

void TCalculator::AppendDigit(const std::string& ch)
{
    if (EntryText == "0")
        EntryText.clear();
    // At the limit further keys are ignored and the entry is shown unchanged.
    if (Utf16Length(EntryText) < kLongestEntry)
        EntryText += ch;
    display_.ShowEntry(EntryText);
}

bool TCalculator::IsDigitCommand(const std::string& name) const
{
    if (name.size() != 1)
        return false;
    const char c = name[0];
    if (c >= '0' && c <= '9')
        return true;
    return radixItem_ == radix::kHexItem && c >= 'A' && c <= 'F';
}

void TCalculator::BackspaceEntry()
{
    // A one-character entry becomes "0" instead of empty text.
    if (Utf16Length(EntryText) == 1)
        EntryText = "0";
    else
        DropLastCharacter(EntryText);
    display_.ShowEntry(EntryText);
}

// Chains run from left to right without precedence, since each operator first applies the one
// waiting: 12,5 * 3 + 7 / 2 = passes through 37,5 and 44,5 to 22,25.
void TCalculator::ExecuteCommand(const commands::Command& command, double x)
{
    const std::string& name = command.name;
    if (name == "(" && ParenDepth >= kParenLevels - 1)
        return;
    // ApplyPendingOperator sets this and "=" reads it within the same command, so a failure from
    // an earlier press must not linger.
    ProtectedBranchFailed = false;

    if (name == "(") {
        ++ParenDepth;
        ParenLevel& level = ParenStack[static_cast<std::size_t>(ParenDepth)];
        level.SavedAccumulator = Accumulator;
        level.SavedOperator = PendingOperator;
        // The outer operator now rests in the level. Marking it applied keeps the check below from
        // running it before the parenthesis has a value.
        PendingApplied = true;
        display_.ShowStack("0");
        display_.ShowOperator("");
    }

    // "Clear" discards a waiting operator instead of applying it: one that
    // failed stays waiting, and an operand that can never be applied (1E20
    // AND ...) would otherwise fail every later command, "Clear" included.
    const bool clearing = name == "Clear";
    if (!PendingApplied && !PendingOperator.empty() && !clearing)
        ApplyPendingOperator(name, x);

    if (command.binary) {
        // Read afresh rather than taken from x: ApplyPendingOperator may have just put its result
        // in the entry, and that is the new left operand.
        Accumulator = DisplayTextToValue(EntryText);
        PendingOperator = name;
        display_.ShowOperator(name);
        PendingApplied = false;
        display_.ShowStack(Utf16Left(EntryText, kStackWidth));
        EntryText.assign(1, '0'); // the display keeps the left operand
        if (HistoryText.empty())
            HistoryText = DecimalText(Accumulator);
    }

    // This is 0 for a binary command, whose entry was just reset; otherwise it includes any result
    // computed above.
    const double v = clearing ? 0 : DisplayTextToValue(EntryText);
    ApplyFunction(command, v);

    if (name == "PI") {
        SetEntryText(ValueToDisplayText(numeric::kPiDouble));
        EntryInProgress = false;
    }

    if (name == ")" && ParenDepth >= 0) {
        // In 2 * ( 3 + 4 ) the waiting + has already run above, so v is 7; the restored 2 and *
        // then give 14. If no outer operator was saved, the value in the parentheses simply stays
        // as the entry.
        const ParenLevel& level = ParenStack[static_cast<std::size_t>(ParenDepth)];
        PendingOperator = level.SavedOperator;
        Accumulator = level.SavedAccumulator;
        PendingApplied = false;
        if (!PendingOperator.empty()) {
            // The operator field then shows the outer operator's name.
            const std::string outer = PendingOperator;
            // Passing PendingOperator itself would show an empty operator: the callee takes the
            // caption by reference and clears PendingOperator before showing it.
            ApplyPendingOperator(outer, v);
        }
        --ParenDepth;
    }

    display_.ShowStatus(HistoryText);
}

void TCalculator::ApplyPendingOperator(const std::string& caption, double x)
{
    using namespace numeric;
    const Ext A = Accumulator;
    // An operand of 0 is still computed with, but adds no step to the history.
    const bool extend = x != 0;
    const std::string& op = PendingOperator;
    const BinaryOperator* row = KeypadOperator(op);

    // Extends the history, computes the result and shows it, in this order:
    // a fault in the computation leaves the history extended and the entry as it was.
    const auto apply = [&] {
        if (extend)
            HistoryText = row->History(HistoryText, DecimalText(x), EntryText);
        const double r = ToDouble(row->compute(A, x));
        SetEntryText(ValueToDisplayText(r));
    };

    if (!row) {
        // Not an operator: nothing to apply.
    } else if (op == "/" || op == "log") {
        try {
            apply();
        } catch (const CalcError&) {
            if (op == "/" && x == 0)
                display_.ReportDivideByZero();
            // The failure ends here with the entry unchanged, and the flag keeps "=" from filing a
            // row. A fault in any other operator leaves the method before PendingOperator is
            // cleared.
            Accumulator = 0;
            display_.ShowStack("0");
            ProtectedBranchFailed = true;
        }
    } else {
        apply();
    }

    PendingOperator.clear();
    display_.ShowOperator(caption);
    PendingApplied = true;
    EntryInProgress = false;
}

// The angle unit matters on one side only: before computing for functions that take an angle,
// after it for those that return one.
double TCalculator::FunctionValue(const numeric::UnaryFunction& f, double X) const
{
    using namespace numeric;
    switch (f.angle) {
    case AngleUse::Argument:
        return ToDouble(f.compute(AngleToRadians(X, angleUnit_)));
    case AngleUse::Result:
        return RadiansToAngle(ToDouble(f.compute(X)), angleUnit_);
    case AngleUse::None:
        break;
    }
    return ToDouble(f.compute(X));
}

// Returns false when the command has no function, so that ApplyFunction tries the named commands.
// The history is wrapped before computing, so a fault leaves it wrapped and the entry as it was.
bool TCalculator::ApplyUnaryFunction(const commands::Command& command, double X)
{
    const numeric::UnaryFunction* f = command.function;
    if (!f)
        return false;
    if (X != 0)
        HistoryText = f->historyPrefix + HistoryText + f->historySuffix;
    SetEntryText(ValueToDisplayText(FunctionValue(*f, X)));
    EntryInProgress = false;
    return true;
}

void TCalculator::ApplyFunction(const commands::Command& command, double X)
{
    if (HistoryText.empty())
        HistoryText = EntryText;
    const std::string& name = command.name;

    if (ApplyUnaryFunction(command, X))
        return;

    if (name == "MC") {
        MemoryValue = 0;
        display_.ShowMemory("M: 0");
        EntryInProgress = false;
    } else if (name == "MR") {
        SetEntryText(ValueToDisplayText(MemoryValue));
        EntryInProgress = false;
    } else if (name == "MS") {
        // X was read after the waiting operator ran, so 2 + 3 MS stores 5.
        MemoryValue = X;
        display_.ShowMemory(EntryText);
        EntryInProgress = false;
    } else if (name == "M+") {
        MemoryValue = numeric::ToDouble(numeric::Add(MemoryValue, X));
        display_.ShowMemory("M: " + DecimalText(MemoryValue));
        EntryInProgress = false;
    } else if (name == "Clear") {
        SetEntryText("0");
        EntryInProgress = false;
        PendingApplied = true;
        display_.ShowStack("0");
        PendingOperator.clear();
        display_.ShowOperator("");
        HistoryText.clear();
    } else if (name == "=") {
        // A row needs a history that says more than the entry: neither 5 = nor 5 + 0 = files one,
        // as both are "5".
        if (!HistoryText.empty() && HistoryText != EntryText && !ProtectedBranchFailed)
            display_.AddPocketRow(EntryText, HistoryText);
        HistoryText.clear();
    }
}

std::string TCalculator::ValueToDisplayText(double x) const
{
    return numeric::ValueToRadixText(x, CurrentRadix(), separator_);
}

double TCalculator::DisplayTextToValue(const std::string& text)
{
    // The callers here pass EntryText itself, so text refers to the same string and reads "0" too.
    if (EntryText.empty())
        EntryText.assign(1, '0');
    return RadixTextToValue(text, CurrentRadix());
}

// Stays decimal whatever radix the entry uses; the history's operands and the M+ display rely on
// it.
std::string TCalculator::DecimalText(double x) const
{
    return numeric::DecimalText(x, separator_);
}

double TCalculator::ParseDecimal(const std::string& text) const
{
    return numeric::ParseDecimal(text, separator_);
}

double TCalculator::RadixTextToValue(const std::string& text, int radix) const
{
    return numeric::RadixTextToValue(text, radix, separator_);
}
