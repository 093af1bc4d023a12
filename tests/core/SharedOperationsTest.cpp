// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad and the expression evaluator compute every function and bit
// operator they both offer through one table; each gives what it gave before,
// and the bit operators agree on many random operands.
#include "analyzer/TAnalyzer.h"
#include "engine/Calculator.h"
#include "engine/NumberText.h"
#include "engine/Operations.h"
#include "engine/RecordedDisplay.h"

#include "common/ErrorOf.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

namespace {

// What each function of both gave for these operands before the keypad and
// the evaluator shared one table (in radians, 17 significant digits, or the
// fault's message). A row of the table that computes something else, or a
// key or name that reaches another row, shows here.
constexpr double kRecordedOperands[] = {0.0,  0.5,   -1.0,  1.0,    2.0,  -7.25,  1e-5,
                                        10.0, 100.0, 170.0, 1000.0, 1e20, 9.3e18, -3e300};
// Sizes the results of each row below, so a row with too many does not compile. One with too few
// does, and ends in null pointers; a new operand therefore needs a new result in every row, at the
// same position.
constexpr std::size_t kOperandCount = std::size(kRecordedOperands);
// These three must match the raised messages letter for letter, since a fault is compared as text,
// just like a number.
const char* const kInvalid = "Invalid floating point operation";
const char* const kOverflow = "Floating point overflow";
const char* const kZeroDivide = "Floating point division by zero";

// Ties one function's two names to its expected results: key is looked up among the keypad's
// commands, word is handed to the evaluator. Entry i of results belongs to entry i of
// kRecordedOperands and is either a number's text or a fault's message.
struct RecordedFunction {
    const char* key;
    const char* word;
    std::array<const char*, kOperandCount> results;
};

// clang-format off
const RecordedFunction kRecorded[] = {
    {"sqrt", "SQRT", {"0", "0.70710678118654757", kInvalid, "1", "1.4142135623730951", kInvalid, "0.0031622776601683794", "3.1622776601683795", "10", "13.038404810405298", "31.622776601683793", "10000000000", "3049590136.3953815", kInvalid}},
    {"Round", "ROUND", {"0", "0", "-1", "1", "2", "-7", "0", "10", "100", "170", "1000", kInvalid, kInvalid, kInvalid}},
    {"sin", "SIN", {"0", "0.47942553860420301", "-0.8414709848078965", "0.8414709848078965", "0.90929742682568171", "-0.82308087901150551", "9.9999999998333335e-06", "-0.54402111088936977", "-0.50636564110975879", "0.3466494554970303", "0.82687954053200252", "0", "0", "0"}},
    {"cos", "COS", {"1", "0.87758256189037276", "0.54030230586813977", "0.54030230586813977", "-0.41614683654714241", "0.56792417328869482", "0.99999999995", "-0.83907152907645244", "0.86231887228768389", "0.9379947521194415", "0.56237907629070294", "0", "0", "0"}},
    {"tan", "TAN", {"0", "0.54630248984379048", "-1.5574077246549023", "1.5574077246549023", "-2.1850398632615189", "-1.4492795301268253", "1.0000000000333334e-05", "0.64836082745908663", "-0.58721391515692911", "0.36956438691555599", "1.4703241557027185", kInvalid, kInvalid, kInvalid}},
    {"lg", "LG", {kZeroDivide, "-0.3010299956639812", kInvalid, "0", "0.3010299956639812", kInvalid, "-5", "1", "2", "2.2304489213782741", "3", "20", "18.968482948553934", kInvalid}},
    {"ln", "LN", {kZeroDivide, "-0.69314718055994529", kInvalid, "0", "0.69314718055994529", kInvalid, "-11.512925464970229", "2.3025850929940459", "4.6051701859880918", "5.1357984370502621", "6.9077552789821368", "46.051701859880914", "43.676546074052034", kInvalid}},
    {"e^x", "EXP", {"1", "1.6487212707001282", "0.36787944117144233", "2.7182818284590451", "7.3890560989306504", "0.00071017438884254903", "1.0000100000500001", "22026.465794806718", "2.6881171418161356e+43", "6.7617938104850104e+73", kOverflow, kOverflow, kOverflow, "0"}},
    {"arcct", "ARCCT", {"1.570796326795", "1.1071487177941939", "2.3561944901924483", "0.78539816339755164", "0.46364760900090951", "3.0045264792797091", "1.5707863267950004", "0.099668652491265414", "0.0099996666867686185", "0.0058822850954803217", "0.00099999966677024742", "1.0338073713062057e-13", "1.0338084555083782e-13", "3.1415926535898966"}},
    {"arcsin", "ARCSIN", {"0", "0.52359877559829893", "-1.5707963267948966", "1.5707963267948966", kInvalid, kInvalid, "1.0000000000166668e-05", kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid}},
    {"arccos", "ARCCOS", {"1.5707963267948966", "1.0471975511965979", "3.1415926535897931", "0", kInvalid, kInvalid, "1.5707863267948965", kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid}},
    {"arctan", "ARCTAN", {"0", "0.46364760900080609", "-0.78539816339744828", "0.78539816339744828", "1.1071487177940904", "-1.433730152484709", "9.9999999996666679e-06", "1.4711276743037347", "1.5607966601082315", "1.5649140416995198", "1.5697963271282298", "1.5707963267948966", "1.5707963267948966", "-1.5707963267948966"}},
    {"sinh", "SINH", {"0", "0.52109530549374738", "-1.1752011936438014", "1.1752011936438014", "3.6268604078470186", "-704.05206901515339", "1.0000000000166695e-05", "11013.232874703393", "1.3440585709080678e+43", "3.3808969052425052e+73", kOverflow, kOverflow, kOverflow, kZeroDivide}},
    {"cosh", "COSH", {"1", "1.1276259652063807", "1.5430806348152437", "1.5430806348152437", "3.7621956910836314", "704.05277918954221", "1.00000000005", "11013.232920103323", "1.3440585709080678e+43", "3.3808969052425052e+73", kOverflow, kOverflow, kOverflow, kZeroDivide}},
    {"tanh", "TANH", {"0", "0.46211715726000974", "-0.76159415595576485", "0.76159415595576485", "0.9640275800758169", "-0.99999899130518355", "9.9999999996666781e-06", "0.99999999587769273", "1", "1", "1", "1", "1", "-1"}},
    {"ctan", "CTAN", {kZeroDivide, "1.830487721712452", "-0.64209261593433076", "0.64209261593433076", "-0.45765755436028577", "-0.68999801571232477", "99999.999996666666", "1.54235104535692", "-1.7029569194264693", "2.7058884335316002", "0.68012213233486984", kInvalid, kInvalid, kInvalid}},
    {"ctanh", "CTANH", {kZeroDivide, "2.1639534137386529", "-1.3130352854993312", "1.3130352854993312", "1.0373147207275482", "-1.000001008695834", "100000.00000333322", "1.0000000041223072", "1", "1", "1", "1", "1", "-1"}},
    {"abs", "ABS", {"0", "0.5", "1", "1", "2", "7.25", "1.0000000000000001e-05", "10", "100", "170", "1000", "1e+20", "9.3e+18", "3.0000000000000002e+300"}},
};
// clang-format on

// The value with 17 significant digits (enough to tell every double apart),
// or the message of the fault.
template <typename F> std::string Recorded(F compute)
{
    // Stays empty when compute raises an error, because the assignment is never reached; the
    // message is returned in its place.
    std::string text;
    const std::string error = ErrorOf([&] {
        char buffer[32];
        // The longest output has a sign, 17 digits, a point and an exponent such as e+300, which
        // is 24 characters, so 32 bytes hold it with the terminator.
        std::snprintf(buffer, sizeof buffer, "%.17g", compute());
        text = buffer;
    });
    return error == "no error" ? text : error;
}

TEST(SharedOperations, EveryFunctionOfBothGivesWhatItGaveBeforeTheTablesWereShared)
{
    // One keypad serves every function and operand, faults included, so a fault must not disturb
    // the values computed after it. The evaluator, by contrast, is made anew for each operand.
    TRecordedDisplay display;
    TCalculator keypad(display);
    keypad.SetAngleUnit(angle::kRadians); // the evaluator's unit
    for (const RecordedFunction& f : kRecorded) {
        // A negative index means that no command has this key. The test stops there, because the
        // index is used to fetch a row next.
        const int n = commands::IndexOf(f.key);
        ASSERT_GE(n, 0) << f.key;
        // The row is dereferenced below, so a command without a unary function has to end the test
        // here.
        const numeric::UnaryFunction* row = commands::Row(n).function;
        ASSERT_NE(row, nullptr) << f.key;
        for (std::size_t i = 0; i < kOperandCount; ++i) {
            const double x = kRecordedOperands[i];
            SCOPED_TRACE(std::string(f.key) + " of " + numeric::DecimalText(x, ","));
            // The double is passed straight in, without typing it as text, so all 17 digits of the
            // result depend on the function alone and not on rounding for the display.
            EXPECT_EQ(Recorded([&] { return keypad.FunctionValue(*row, x); }), f.results[i]);
            TAnalyzerClass analyzer(",");
            // ApplyOperation hands its result back through this variable. For a function of one
            // operand the value set here is not an input to the expected result; x is the operand.
            double left = 0;
            EXPECT_EQ(Recorded([&] {
                          analyzer.ApplyOperation(f.word, left, x);
                          return left;
                      }),
                      f.results[i]);
        }
    }
    // Every function of both is among them.
    std::size_t shared = 0;
    // Counts the rows that have a name on both sides. A function offered by only one of them has a
    // null name there and needs no recorded results.
    for (const numeric::UnaryFunction& row : numeric::UnaryFunctions())
        shared += row.keyName && row.wordName ? 1 : 0;
    // Fails when a function becomes available to both without a row in kRecorded, which the loop
    // above could not notice. Only the numbers are compared, so a row listed twice could hide a
    // missing one.
    EXPECT_EQ(shared, std::size(kRecorded));
}

TEST(SharedOperations, BitOperatorsOnTheKeypadAndInAnExpressionAgree)
{
    // The keypad's operator on two operands typed as 15-digit texts, against
    // the expression "a OP b": the results are integers, shown exactly.
    struct Operator {
        const char* key;
        const char* word;
    };
    // The two spellings differ only for Mod: the keypad's key is in mixed case, the evaluator's
    // word in capitals.
    const Operator operators[] = {{"AND", "AND"}, {"OR", "OR"}, {"XOR", "XOR"}, {"Mod", "MOD"}};
    // The fixed seed gives the same sequence of random numbers on every run, so a failure can be
    // repeated.
    std::mt19937_64 random(7);
    // Fifteen digits stay below 2 to the power of 53, about 9.007e15, so each of these integers
    // converts to a double without loss.
    std::uniform_int_distribution<std::int64_t> integer(-999'999'999'999'999, 999'999'999'999'999);
    std::uniform_real_distribution<double> fraction(-1e6, 1e6);
    for (int i = 0; i < 4000; ++i) {
        // The remainders by 2 and 3 mix the kinds over six rounds: i = 0 gives two fractions, 1
        // and 5 two integers, 2 and 4 a fraction with an integer, 3 an integer with a fraction.
        const double a = i % 2 ? static_cast<double>(integer(random)) : fraction(random);
        const double b = i % 3 ? static_cast<double>(integer(random)) : fraction(random);
        // Both sides receive these same texts, so any rounding made here affects them equally and
        // cannot cause a difference.
        const std::string aText = numeric::DecimalText(a, ",");
        const std::string bText = numeric::DecimalText(b, ",");
        for (const Operator& op : operators) {
            // A new keypad for each operator keeps a pending operation or a fault from reaching
            // the next comparison.
            TRecordedDisplay display;
            TCalculator keypad(display);
            // Must be the comma used in the texts above, or the pasted fractions would not be in
            // the keypad's own notation.
            keypad.SetSeparator(",");
            // The order is that of a user's entry: first operand, operator, second operand,
            // equals. A fault at any of these steps ends the sequence and becomes the text to
            // compare.
            const std::string fromKeypad = ErrorOf([&] {
                keypad.Paste(aText);
                keypad.Press(commands::IndexOf(op.key));
                keypad.Paste(bText);
                keypad.Press(commands::kEquals);
            });
            TAnalyzerClass analyzer(",");
            analyzer.Expression = aText + " " + op.word + " " + bText;
            // ASSERT_TRUE leaves only the lambda when it fails, not the test: the failure is
            // recorded, and the comparisons below still run.
            const std::string fromExpression = ErrorOf([&] { ASSERT_TRUE(analyzer.Evaluate()); });
            // Faults have to agree as well: if one side raises an error, the other must raise the
            // same message for the same operands.
            ASSERT_EQ(fromKeypad, fromExpression) << aText << " " << op.key << " " << bText;
            // After a fault there is no result to compare, so the texts are looked at only when
            // both sides succeeded, which the line above has made equivalent to this one having
            // done so.
            if (fromKeypad == "no error") {
                ASSERT_EQ(keypad.EntryText, analyzer.ResultText) << aText << " " << op.key << " " << bText;
            }
        }
    }
}

} // namespace
