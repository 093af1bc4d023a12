// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/Numeric.h"
#include "platform/CalcError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

using namespace numeric;

namespace {

// Checks the conversion of numbers to text and back, both in decimal and in the radices 2, 8 and
// 16. Two parameterized suites run tables of exact cases, one for writing and one for reading, and
// the remaining tests call the functions directly. The decimal separator travels as an argument
// with each conversion, so no state is shared between tests. The random test joins both directions
// by feeding what DecimalText wrote to ParseDecimal. Input that is refused must raise CalcError,
// in several tests with an exact message.
const std::string kComma = ",";

struct TextCase {
    double value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase; without it a failing case would be shown as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.text;
}

class DecimalTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalTextCases, FormatsLikeTheDisplay)
{
    EXPECT_EQ(DecimalText(GetParam().value, kComma), GetParam().text);
}

// The cases sit on both sides of each change of form: 999999999999999 still fits fifteen digits
// and stays plain while 1e15 takes an exponent, and 0.0001 stays plain while 0.00001 becomes 1E-5.
// Rounding to fifteen digits also turns 0.1 + 0.2, which is 0.30000000000000004 as a double, into
// "0,3".
INSTANTIATE_TEST_SUITE_P(
    NumberText, DecimalTextCases,
    ::testing::Values(TextCase{0.0, "0"}, TextCase{-0.0, "0"}, TextCase{1.0 / 3.0, "0,333333333333333"},
                      TextCase{2.0 / 3.0, "0,666666666666667"}, TextCase{0.1 + 0.2, "0,3"},
                      TextCase{999999999999999.0, "999999999999999"}, TextCase{1e15, "1E15"},
                      TextCase{1234567890123456.0, "1,23456789012346E15"}, TextCase{0.0001, "0,0001"},
                      TextCase{0.00001, "1E-5"}, TextCase{0.001234, "0,001234"}, TextCase{123.5, "123,5"},
                      TextCase{1000000.0, "1000000"}, TextCase{-2.5e20, "-2,5E20"},
                      TextCase{1.23456789012346e17, "1,23456789012346E17"}, TextCase{3.14159265359, "3,14159265359"},
                      TextCase{-1.5e-5, "-1,5E-5"}, TextCase{1e100, "1E100"}, TextCase{5e-324, "4,94065645841247E-324"},
                      TextCase{1.7976931348623157e308, "1,79769313486232E308"},
                      // a 16th digit of exactly 5 rounds up, not to even
                      TextCase{100000000000000.5, "100000000000001"}, TextCase{100000000000002.5, "100000000000003"},
                      // a carry through all fifteen digits moves the exponent
                      TextCase{9999999999999999.0, "1E16"}, TextCase{99999.99999999999, "100000"}, TextCase{0.5, "0,5"},
                      TextCase{-12.5, "-12,5"}, TextCase{100.0, "100"}));

TEST(NumberText, UsesTheGivenSeparator)
{
    EXPECT_EQ(DecimalText(2.5, "."), "2.5");
    EXPECT_EQ(DecimalText(1.5e-7, "."), "1.5E-7");
    EXPECT_DOUBLE_EQ(ParseDecimal("2.5", "."), 2.5);
    // The comma has no meaning once the point is the separator, so the text is refused rather than
    // read as 2.
    EXPECT_THROW(ParseDecimal("2,5", "."), CalcError);
}

struct ParseCase {
    const char* text;
    double value;
};

// The quotes make the blanks visible in the name of a case such as " 12 ".
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseDecimalValid : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalValid, Reads)
{
    // The comparison is exact, with no tolerance: "0,1" must give the very double that the literal
    // 0.1 gives.
    EXPECT_EQ(ParseDecimal(GetParam().text, kComma), GetParam().value) << GetParam().text;
}

// Digits may be missing on either side of the separator, and a lone "," is zero. An exponent mark
// without digits counts as exponent 0, so "1E+" is 1.
INSTANTIATE_TEST_SUITE_P(NumberText, ParseDecimalValid,
                         ::testing::Values(ParseCase{",5", 0.5}, ParseCase{",", 0.0}, ParseCase{"5,", 5.0},
                                           ParseCase{" 12 ", 12.0}, ParseCase{"   12", 12.0}, ParseCase{"1E", 1.0},
                                           ParseCase{"1E+", 1.0}, ParseCase{"-1,5e3", -1500.0}, ParseCase{"+7", 7.0},
                                           ParseCase{"1e-5", 1e-5}, ParseCase{"0,1", 0.1},
                                           ParseCase{"00012,500", 12.5}));

TEST(NumberText, ParseRejectsMalformedTextsWithTheTextInTheMessage)
{
    // Blanks around a number are accepted, but a tab in front or a blank between digits is not.
    for (const char* text : {"", "-", "+", "1.5", "abc", "1,2,3", "E5", "1 2", "1E5000", "\t1", "1E4999", "--1"}) {
        try {
            ParseDecimal(text, kComma);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "accepted " << text;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(NumberText, ParseBeyondTheDoubleRangeOverflows)
{
    // These are well formed, so the fault differs from that for malformed text. The largest double
    // is about 1.8E308, which "-2E308" just exceeds.
    for (const char* text : {"1E400", "1E499", "-2E308", "1E600"}) {
        try {
            ParseDecimal(text, kComma);
            ADD_FAILURE() << "accepted " << text;
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
    // Too small is no fault: the value lies below the smallest denormal, about 4.9E-324, and
    // becomes zero.
    EXPECT_EQ(ParseDecimal("1E-400", kComma), 0.0);
}

TEST(NumberText, ExponentDigitsStopAtFiveHundred)
{
    // Digits are read until the exponent reaches 500; one more is invalid.
    EXPECT_EQ(ParseDecimal("1E-0499", kComma), 0.0); // 0,4,49,499: all read
    // 5, 50, 500 reaches the limit, and the final 1 is left over.
    EXPECT_THROW(ParseDecimal("1E5001", kComma), CalcError);
    // 499 is still below the limit, so the fourth digit is read as well; zero stays zero whatever
    // the exponent.
    EXPECT_EQ(ParseDecimal("0E4999", kComma), 0.0);
}

TEST(NumberText, RoundTripReproducesTheFifteenDigitValue)
{
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937_64 rng(12345);
    std::uniform_int_distribution<std::uint64_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const std::uint64_t b = bits(rng);
        double x;
        // Copying random bits instead of drawing a random value covers all magnitudes, both signs
        // and denormals alike.
        std::memcpy(&x, &b, sizeof x);
        // Patterns with all exponent bits set, about 1 in 2048, are infinities or NaN, which
        // DecimalText refuses. They don't count towards the 20000.
        if (!std::isfinite(x))
            continue;
        ++checked;
        const std::string text = DecimalText(x, kComma);
        const double back = ParseDecimal(text, kComma);
        // Reading the text back and writing it again gives the same text.
        ASSERT_EQ(DecimalText(back, kComma), text) << text;
        // The 15-digit value is the double nearest to the decimal digits shown.
        std::string c = text;
        // strtod expects a point in the C locale and would stop reading at the comma.
        for (char& ch : c)
            if (ch == ',')
                ch = '.';
        ASSERT_EQ(back, std::strtod(c.c_str(), nullptr)) << text;
    }
}

TEST(NumberText, HexOctBinTexts)
{
    EXPECT_EQ(ValueToRadixText(255, 16, kComma), "FF");
    EXPECT_EQ(ValueToRadixText(15, 16, kComma), "F");
    EXPECT_EQ(ValueToRadixText(0, 16, kComma), "0");
    EXPECT_EQ(ValueToRadixText(16, 16, kComma), "10");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ValueToRadixText(2.5, 16, kComma), "2");
    EXPECT_EQ(ValueToRadixText(3.5, 16, kComma), "4");
    // Just the low 32 bits are shown: 4294967296 is 2^32 and leaves 0, and 2^32 + 5 leaves 5.
    EXPECT_EQ(ValueToRadixText(4294967296.0, 16, kComma), "0");
    EXPECT_EQ(ValueToRadixText(4294967301.0, 16, kComma), "5");
    EXPECT_EQ(ValueToRadixText(5, 2, kComma), "101");
    EXPECT_EQ(ValueToRadixText(1024, 2, kComma), "10000000000");
    EXPECT_EQ(ValueToRadixText(2147483647, 2, kComma), std::string(31, '1'));
    EXPECT_EQ(ValueToRadixText(8, 8, kComma), "10");
    // Negative 32-bit values show as their 32-bit two's complement.
    EXPECT_EQ(ValueToRadixText(-5, 16, kComma), "FFFFFFFB");
    EXPECT_EQ(ValueToRadixText(-5, 8, kComma), "37777777773");
    EXPECT_EQ(ValueToRadixText(-5, 2, kComma), "11111111111111111111111111111011");
    // Eight digits don't reach the sign bit of a 64-bit number, so the text reads as 4294967291,
    // whose low 32 bits give the same digits again.
    EXPECT_EQ(ValueToRadixText(RadixTextToValue("FFFFFFFB", 16, kComma), 16, kComma), "FFFFFFFB");
    // Cutting to 32 bits has a limit: 1e20 is beyond the 64-bit range of about 9.2E18 and faults.
    EXPECT_THROW(ValueToRadixText(1e20, 16, kComma), CalcError);
}

TEST(NumberText, ReadingInOtherRadices)
{
    EXPECT_EQ(RadixTextToValue("17", 8, kComma), 15.0);
    // A digit too large for the radix is not refused but counts at its own value: 1 * 8 + 9 = 17,
    // and below 1 * 2 + 2 = 4.
    EXPECT_EQ(RadixTextToValue("19", 8, kComma), 17.0);
    EXPECT_EQ(RadixTextToValue("12", 2, kComma), 4.0);
    EXPECT_EQ(RadixTextToValue("FF", 16, kComma), 255.0);
    EXPECT_EQ(RadixTextToValue("1,", 16, kComma), 16.0); // "," has no digit value
    // The sixteenth hexadecimal digit carries the sign of a 64-bit number.
    EXPECT_EQ(RadixTextToValue("8000000000000000", 16, kComma), -9223372036854775808.0);
    // The literal has no exact double and becomes 2^63, so this checks the sign and size, not the
    // last digit.
    EXPECT_EQ(RadixTextToValue("7FFFFFFFFFFFFFFF", 16, kComma), 9223372036854775807.0);
    EXPECT_THROW(RadixTextToValue("10000000000000000", 16, kComma), CalcError);
    // 21 octal digits are 63 bits and fit; one more is refused.
    EXPECT_NO_THROW(RadixTextToValue(std::string(21, '7'), 8, kComma));
    EXPECT_THROW(RadixTextToValue(std::string(22, '7'), 8, kComma), CalcError);
    // Lower-case letters have no digit value and count as 0 without a fault.
    EXPECT_EQ(DigitValue(U'a'), 0);
    EXPECT_EQ(DigitValue(U'F'), 15);
}

} // namespace
