// Command execution: binary operators, parentheses and "PI".
#include "window/MainUnit.h"

#include "engine/Numeric.h"
#include "platform/CalcError.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>

namespace {

bool IsBinaryOperator(const QString& name)
{
    static const QStringList kOperators = {"+", "-", "*", "/", "x^y", "y^x", "log", "Mod", "%", "AND", "XOR", "OR"};
    return kOperators.contains(name);
}

} // namespace

void TFormMain::ExecuteCommand(int n, double x)
{
    const QString name = CommandTable[static_cast<size_t>(n)].Name;
    if (name == QLatin1String("(") && ParenDepth >= kParenLevels - 1)
        return;
    ProtectedBranchFailed = false;

    if (name == QLatin1String("(")) {
        ++ParenDepth;
        ParenLevel& level = ParenStack[static_cast<size_t>(ParenDepth)];
        level.SavedAccumulator = Accumulator;
        level.SavedOperator = PendingOperator;
        PendingApplied = true;
        Stack->setText(QStringLiteral("0"));
        CurOperatorST->clear();
    }

    // "Clear" discards a waiting operator instead of applying it: one that
    // failed stays waiting, and an operand that can never be applied (1E20
    // AND ...) would otherwise fail every later command, "Clear" included.
    const bool clearing = name == QLatin1String("Clear");
    if (!PendingApplied && !PendingOperator.isEmpty() && !clearing)
        ApplyPendingOperator(n, x);

    if (IsBinaryOperator(name)) {
        Accumulator = DisplayTextToValue(EntryText);
        PendingOperator = name;
        CurOperatorST->setText(name);
        PendingApplied = false;
        Stack->setText(EntryText.left(13));
        EntryText = QStringLiteral("0"); // the display keeps the left operand
        if (HistoryText.isEmpty())
            HistoryText = DecimalText(Accumulator);
    }

    const double v = clearing ? 0 : DisplayTextToValue(EntryText);
    ApplyFunction(n, v);

    if (name == QLatin1String("PI")) {
        SetEntryText(ValueToDisplayText(kPiDouble));
        EntryInProgress = false;
    }

    if (name == QLatin1String(")") && ParenDepth >= 0) {
        const ParenLevel& level = ParenStack[static_cast<size_t>(ParenDepth)];
        PendingOperator = level.SavedOperator;
        Accumulator = level.SavedAccumulator;
        PendingApplied = false;
        if (!PendingOperator.isEmpty())
            ApplyPendingOperator(IndexOfCommand(PendingOperator), v);
        --ParenDepth;
    }

    ShowStatus(HistoryText);
}

void TFormMain::ApplyPendingOperator(int n, double x)
{
    const Ext A = Accumulator;
    const QString H = HistoryText;
    const bool extend = x != 0;
    const QString X = extend ? DecimalText(x) : QString();
    const QString op = PendingOperator;

    // Extends the history, computes the result and shows it, in this order:
    // a fault in the computation leaves the history extended and the entry as it was.
    const auto apply = [&](const QString& history, auto compute) {
        if (extend)
            HistoryText = history;
        const double r = compute();
        SetEntryText(ValueToDisplayText(r));
    };
    const auto integer = [&](auto combine) {
        return [&A, x, combine] { return static_cast<double>(combine(RoundToInt64(A), RoundToInt64(x))); };
    };
    const QString wrapped = QStringLiteral("(") + H + QStringLiteral(")");

    if (op == QLatin1String("/") || op == QLatin1String("log")) {
        try {
            if (op == QLatin1String("/"))
                apply(wrapped + QStringLiteral("/") + X, [&] { return ToDouble(Div(A, x)); });
            else
                apply(QStringLiteral("log(") + H + QStringLiteral("),") + X + QStringLiteral(")"),
                      [&] { return ToDouble(Div(Ln(x), Ln(A))); });
        } catch (const CalcError&) {
            if (op == QLatin1String("/") && x == 0)
                dialogs::ShowError(QStringLiteral("Divide by zero"));
            Accumulator = 0;
            Stack->setText(QStringLiteral("0"));
            ProtectedBranchFailed = true;
        }
    } else if (op == QLatin1String("+")) {
        apply(H + QStringLiteral("+") + X, [&] { return ToDouble(Add(A, x)); });
    } else if (op == QLatin1String("-")) {
        apply(H + QStringLiteral("-") + X, [&] { return ToDouble(Sub(A, x)); });
    } else if (op == QLatin1String("*")) {
        apply(wrapped + QStringLiteral("*") + X, [&] { return ToDouble(Mul(A, x)); });
    } else if (op == QLatin1String("x^y")) {
        apply(wrapped + QStringLiteral("^") + X, [&] { return ToDouble(Power(A, x)); });
    } else if (op == QLatin1String("y^x")) {
        apply(EntryText + QStringLiteral("^") + wrapped, [&] { return ToDouble(Power(x, A)); });
    } else if (op == QLatin1String("%")) {
        apply(wrapped + QStringLiteral("%") + X, [&] { return ToDouble(Div(Mul(x, A), 100)); });
    } else if (op == QLatin1String("Mod")) {
        apply(wrapped + QStringLiteral("Mod") + X,
              integer([](std::int64_t a, std::int64_t b) { return ModInt64(a, b); }));
    } else if (op == QLatin1String("AND")) {
        apply(wrapped + QStringLiteral("AND") + X, integer([](std::int64_t a, std::int64_t b) { return a & b; }));
    } else if (op == QLatin1String("OR")) {
        apply(wrapped + QStringLiteral("OR") + X, integer([](std::int64_t a, std::int64_t b) { return a | b; }));
    } else if (op == QLatin1String("XOR")) {
        apply(wrapped + QStringLiteral("XOR") + X, integer([](std::int64_t a, std::int64_t b) { return a ^ b; }));
    }

    PendingOperator.clear();
    CurOperatorST->setText(CommandTable[static_cast<size_t>(n)].Name);
    PendingApplied = true;
    EntryInProgress = false;
}
