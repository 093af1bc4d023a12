// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad and the expression evaluator compute every function and bit
// operator they both offer through one table; over many random operands they
// agree to the last bit, and fail with the same message.
#include "analyzer/TAnalyzer.h"
#include "engine/Calculator.h"
#include "engine/NumberText.h"
#include "engine/Operations.h"
#include "engine/RecordedDisplay.h"

#include "common/ErrorOf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Finite doubles over the whole range: small and huge magnitudes, both signs,
// integers, and values near the places where functions change behaviour.
std::vector<double> RandomOperands(std::size_t count)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> exponent(-320.0, 310.0);
    std::uniform_int_distribution<std::int64_t> integer(-1'000'000'000'000'000, 1'000'000'000'000'000);
    std::vector<double> operands = {0.0, -0.0, 1.0, -1.0, 0.5, 170.0, 171.0, 1e18, 9.3e18, -9.3e18, 710.0, -746.0};
    while (operands.size() < count) {
        double x = 0;
        switch (operands.size() % 4) {
        case 0:
            x = unit(random) * 10;
            break;
        case 1:
            x = std::copysign(std::pow(10.0, exponent(random)), unit(random));
            break;
        case 2:
            x = static_cast<double>(integer(random));
            break;
        default:
            x = std::bit_cast<double>(random());
            break;
        }
        if (std::isfinite(x))
            operands.push_back(x);
    }
    return operands;
}

// The value, or the message of the fault, as one comparable text.
template <typename F>
std::string Outcome(F compute)
{
    std::string message;
    const std::string error = ErrorOf([&] {
        const double r = compute();
        message = "bits " + std::to_string(std::bit_cast<std::uint64_t>(r));
    });
    return error == "no error" ? message : error;
}

TEST(SharedOperations, EveryFunctionOfBothAgreesToTheBit)
{
    TRecordedDisplay display;
    TCalculator keypad(display);
    keypad.SetAngleUnit(angle::kRadians); // the evaluator's unit
    const std::vector<double> operands = RandomOperands(20000);
    int compared = 0;
    for (int n = 0; n < TCalculator::kCommandCount; ++n) {
        const UnaryFunction* f = KeypadFunction(commands::Name(n));
        if (!f || !f->wordName)
            continue;
        for (double x : operands) {
            TAnalyzerClass analyzer(",");
            double left = 0;
            const std::string fromExpression = Outcome([&] {
                analyzer.ApplyOperation(f->wordName, left, x);
                return left;
            });
            const std::string fromKeypad = Outcome([&] { return keypad.FunctionValue(*f, x); });
            ASSERT_EQ(fromKeypad, fromExpression) << f->keyName << " of " << DecimalText(x, ",");
            ++compared;
        }
    }
    // Every function the evaluator knows under a keypad name was compared.
    EXPECT_EQ(compared, 18 * 20000);
}

TEST(SharedOperations, BitOperatorsOnTheKeypadAndInAnExpressionAgree)
{
    // The keypad's operator on two operands typed as 15-digit texts, against
    // the expression "a OP b": the results are integers, shown exactly.
    struct Operator {
        const char* key;
        const char* word;
    };
    const Operator operators[] = {{"AND", "AND"}, {"OR", "OR"}, {"XOR", "XOR"}, {"Mod", "MOD"}};
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> integer(-999'999'999'999'999, 999'999'999'999'999);
    std::uniform_real_distribution<double> fraction(-1e6, 1e6);
    for (int i = 0; i < 4000; ++i) {
        const double a = i % 2 ? static_cast<double>(integer(random)) : fraction(random);
        const double b = i % 3 ? static_cast<double>(integer(random)) : fraction(random);
        const std::string aText = DecimalText(a, ",");
        const std::string bText = DecimalText(b, ",");
        for (const Operator& op : operators) {
            TRecordedDisplay display;
            TCalculator keypad(display);
            keypad.SetSeparator(",");
            const std::string fromKeypad = ErrorOf([&] {
                keypad.Paste(aText);
                keypad.Press(commands::IndexOf(op.key));
                keypad.Paste(bText);
                keypad.Press(cmd::kEquals);
            });
            TAnalyzerClass analyzer(",");
            analyzer.Expression = aText + " " + op.word + " " + bText;
            const std::string fromExpression = ErrorOf([&] { ASSERT_TRUE(analyzer.Evaluate()); });
            ASSERT_EQ(fromKeypad, fromExpression) << aText << " " << op.key << " " << bText;
            if (fromKeypad == "no error") {
                ASSERT_EQ(keypad.EntryText, analyzer.ResultText) << aText << " " << op.key << " " << bText;
            }
        }
    }
}

} // namespace
