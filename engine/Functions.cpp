// Unary functions, memory keys, "Clear" and the pocket entry of "=".
#include "window/MainUnit.h"

#include "engine/Commands.h"

#include "analyzer/Funcs.h"
#include "engine/Numeric.h"

#include <QLabel>

namespace {

enum class Angle { None, Argument, Result };

struct UnaryFunction {
    const char* name;
    const char* prefix;
    const char* suffix;
    Angle angle;
    Ext (*compute)(Ext);
};

Ext Reciprocal(Ext x)
{
    return Div(1, x);
}
Ext RoundValue(Ext x)
{
    return static_cast<Ext>(RoundToInt64(x));
}
Ext Square(Ext x)
{
    return Mul(x, x);
}
Ext Cube(Ext x)
{
    return Mul(Mul(x, x), x);
}
Ext Abs(Ext x)
{
    return fabsl(x);
}
Ext Cotangent(Ext x)
{
    return Div(1, Tan(x));
}
Ext HyperbolicCotangent(Ext x)
{
    return Div(1, Tanh(x));
}
Ext FactorialOf(Ext x)
{
    return Factorial(static_cast<double>(x));
}

const UnaryFunction kFunctions[] = {
    {"sqrt", "sqrt(", ")", Angle::None, Sqrt},
    {"1/X", "1/(", ")", Angle::None, Reciprocal},
    {"Round", "Round(", ")", Angle::None, RoundValue},
    {"e^x", "e^(", ")", Angle::None, Exp},
    {"x^2", "(", ")^2", Angle::None, Square},
    {"x^3", "(", ")^3", Angle::None, Cube},
    {"abs", "abs(", ")", Angle::None, Abs},
    {"sin", "sin(", ")", Angle::Argument, Sin},
    {"cos", "cos(", ")", Angle::Argument, Cos},
    {"tan", "tan(", ")", Angle::Argument, Tan},
    {"ctan", "ctan(", ")", Angle::Argument, Cotangent},
    {"lg", "lg(", ")", Angle::None, Lg},
    {"ln", "ln(", ")", Angle::None, Ln},
    {"sinh", "sinh(", ")", Angle::Argument, Sinh},
    {"cosh", "cosh(", ")", Angle::Argument, Cosh},
    {"tanh", "tanh(", ")", Angle::Argument, Tanh},
    {"ctanh", "ctanh(", ")", Angle::Argument, HyperbolicCotangent},
    {"arcsin", "arcsin(", ")", Angle::Result, ArcSin},
    {"arccos", "arccos(", ")", Angle::Result, ArcCos},
    {"arctan", "arctan(", ")", Angle::Result, ArcTan},
    {"arcct", "arcct(", ")", Angle::Result, ArcCot},
    {"!", "(", ")!", Angle::None, FactorialOf},
};

// Degrees and grads convert through the program's pi, multiplying first.
double AngleToRadians(double x, int unit)
{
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

bool TFormMain::ApplyUnaryFunction(const QString& name, double X)
{
    for (const UnaryFunction& f : kFunctions) {
        if (name != QLatin1String(f.name))
            continue;
        if (X != 0)
            HistoryText = QLatin1String(f.prefix) + HistoryText + QLatin1String(f.suffix);
        double r = 0;
        switch (f.angle) {
        case Angle::None:
            r = ToDouble(f.compute(X));
            break;
        case Angle::Argument:
            r = ToDouble(f.compute(AngleToRadians(X, AngleUnit())));
            break;
        case Angle::Result:
            r = RadiansToAngle(ToDouble(f.compute(X)), AngleUnit());
            break;
        }
        SetEntryText(ValueToDisplayText(r));
        EntryInProgress = false;
        return true;
    }
    return false;
}

void TFormMain::ApplyFunction(int n, double X)
{
    if (HistoryText.isEmpty())
        HistoryText = EntryText;
    const QString name = CommandTable[static_cast<size_t>(n)].Name;

    if (ApplyUnaryFunction(name, X))
        return;

    if (name == QLatin1String("MC")) {
        MemoryValue = 0;
        Memory->setText(QStringLiteral("M: 0"));
        EntryInProgress = false;
    } else if (name == QLatin1String("MR")) {
        SetEntryText(ValueToDisplayText(MemoryValue));
        EntryInProgress = false;
    } else if (name == QLatin1String("MS")) {
        MemoryValue = X;
        Memory->setText(EntryText);
        EntryInProgress = false;
    } else if (name == QLatin1String("M+")) {
        MemoryValue = ToDouble(Add(MemoryValue, X));
        Memory->setText(QStringLiteral("M: ") + DecimalText(MemoryValue));
        EntryInProgress = false;
    } else if (name == QLatin1String("Clear")) {
        SetEntryText(QStringLiteral("0"));
        EntryInProgress = false;
        PendingApplied = true;
        Stack->setText(QStringLiteral("0"));
        PendingOperator.clear();
        CurOperatorST->clear();
        HistoryText.clear();
    } else if (name == QLatin1String("=")) {
        if (!HistoryText.isEmpty() && HistoryText != EntryText && !ProtectedBranchFailed)
            InsertPocketRow(EntryText, HistoryText);
        HistoryText.clear();
    }
}
