// SPDX-License-Identifier: GPL-3.0-or-later
// Unary functions, memory keys, "Clear" and the pocket entry of "=".
#include "engine/Calculator.h"

#include "engine/Numeric.h"
#include "engine/Operations.h"

namespace {

// Degrees and grads convert through the program's pi, multiplying first.
double AngleToRadians(double x, int unit)
{
    // 180 degrees give pi, as do 200 grads in the branch below.
    if (unit == angle::kDegrees)
        return ToDouble(Div(Mul(kPiExt, x), 180));
    if (unit == angle::kGrads)
        return ToDouble(Div(Mul(kPiExt, x), 200));
    return x;
}

double RadiansToAngle(double r, int unit)
{
    if (unit == angle::kDegrees)
        return ToDouble(Div(Mul(r, 180), kPiExt));
    if (unit == angle::kGrads)
        return ToDouble(Div(Mul(r, 200), kPiExt));
    return r;
}

} // namespace

double TCalculator::FunctionValue(const UnaryFunction& f, double X) const
{
    // The angle unit applies on one side only: to X before the computation, or to the result after
    // it. Functions without an angle ignore the unit.
    switch (f.angle) {
    case AngleUse::Argument:
        return ToDouble(f.compute(AngleToRadians(X, AngleUnit_)));
    case AngleUse::Result:
        return RadiansToAngle(ToDouble(f.compute(X)), AngleUnit_);
    case AngleUse::None:
        break;
    }
    return ToDouble(f.compute(X));
}

bool TCalculator::ApplyUnaryFunction(const std::string& name, double X)
{
    const UnaryFunction* f = KeypadFunction(name);
    if (!f)
        return false;
    // A zero operand leaves the history as it is. Otherwise the history is wrapped before the
    // value is computed, so a fault leaves it extended while the entry keeps its old text.
    if (X != 0)
        HistoryText = f->historyPrefix + HistoryText + f->historySuffix;
    SetEntryText(ValueToDisplayText(FunctionValue(*f, X)));
    EntryInProgress = false;
    return true;
}

void TCalculator::ApplyFunction(int n, double X)
{
    // Gives a function key an operand text to wrap, and "=" something to compare with the entry.
    if (HistoryText.empty())
        HistoryText = EntryText;
    const std::string& name = commands::Name(n);

    if (ApplyUnaryFunction(name, X))
        return;

    if (name == "MC") {
        MemoryValue = 0;
        Display_.ShowMemory("M: 0");
        EntryInProgress = false;
    } else if (name == "MR") {
        SetEntryText(ValueToDisplayText(MemoryValue));
        EntryInProgress = false;
    } else if (name == "MS") {
        MemoryValue = X;
        Display_.ShowMemory(EntryText);
        EntryInProgress = false;
    } else if (name == "M+") {
        MemoryValue = ToDouble(Add(MemoryValue, X));
        Display_.ShowMemory("M: " + DecimalText(MemoryValue));
        EntryInProgress = false;
    } else if (name == "Clear") {
        SetEntryText("0");
        // The next digit starts from "0". MemoryValue is left alone, so a stored number survives
        // "Clear".
        EntryInProgress = false;
        PendingApplied = true;
        Display_.ShowStack("0");
        PendingOperator.clear();
        Display_.ShowOperator("");
        HistoryText.clear();
    } else if (name == "=") {
        // "=" straight after typing 5 files nothing: the history was seeded with "5" above and
        // equals the entry.
        if (!HistoryText.empty() && HistoryText != EntryText && !ProtectedBranchFailed)
            Display_.AddPocketRow(EntryText, HistoryText);
        // Emptied whether or not a row was filed, so the next calculation begins its own history.
        HistoryText.clear();
    }
}
