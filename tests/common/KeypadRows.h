// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CommandTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The keypad's key sequences with what each shows. Each table runs twice: on
// the calculator alone (core/KeypadTest.cpp), and through the window's real
// buttons and radio groups (window/KeypadTest.cpp, window/FailureStateTest.cpp).
namespace keypad {

// Items of the radix and the angle groups.
constexpr int kHex = 0, kDec = 1, kOct = 2, kBin = 3;
constexpr int kDeg = 0, kRad = 1, kGrad = 2;

// The message a division by zero on the keypad shows.
inline const char* const kDivideByZero = "Divide by zero";

// The keypad commands one key of a row stands for: the command of that name,
// else one command per character (a number typed digit by digit).
inline std::vector<std::string> CommandsOf(const std::string& key)
{
    if (commands::IndexOf(key) >= 0)
        return {key};
    std::vector<std::string> typed;
    for (char c : key)
        typed.emplace_back(1, c);
    return typed;
}

// Plays keys on a driver (the calculator alone or the window): command names,
// numbers, and "[Hex]" or "[Deg]" for a click in the radix or the angle group.
template <class Driver> void Play(Driver& driver, const std::vector<const char*>& keys)
{
    for (const std::string key : keys) {
        if (key == "[Hex]")
            driver.SelectRadix(kHex);
        else if (key == "[Deg]")
            driver.SelectAngle(kDeg);
        else
            for (const std::string& command : CommandsOf(key))
                driver.PressCommand(command);
    }
}

// ---- keys and what they show ----

struct KeyCase {
    std::vector<const char*> keys;
    const char* display;
    const char* status = nullptr;  // status bar panel, when checked
    const char* message = nullptr; // the one message shown, when any
    int radix = kDec;
    int angle = kRad;
};

inline std::ostream& operator<<(std::ostream& os, const KeyCase& c)
{
    for (const char* k : c.keys)
        os << k << ' ';
    return os << "-> " << c.display;
}

// Plays a row: the radix and the angle unit it asks for, then its keys.
template <class Driver> void Play(Driver& driver, const KeyCase& c)
{
    if (c.radix != kDec)
        driver.SelectRadix(c.radix);
    if (c.angle != kRad)
        driver.SelectAngle(c.angle);
    Play(driver, c.keys);
}

inline const std::vector<KeyCase> kEntryRows = {
    KeyCase{{"5"}, "5"},
    KeyCase{{"0", "0"}, "0"},
    KeyCase{{","}, ","},
    KeyCase{{",", "5", "="}, ",5"},
    KeyCase{{",", "5", "+", "="}, "0,5"},
    KeyCase{{"1234567890123456789012345"}, "1234567890123456789012"},
    KeyCase{{"1", ",", "5", ","}, "1,5"},
    KeyCase{{"2", "+", "1", ",", "5", ","}, "3,5"},
    KeyCase{{"5", "/", "2", "=", "7"}, "7"},
    KeyCase{{"5", "/", "2", "=", ","}, "2,5"},
    KeyCase{{"2", "+", "3", "A"}, "5"},
    KeyCase{{"F", "F"}, "FF", nullptr, nullptr, kHex},
    KeyCase{{"1", "2", "+/-", "3"}, "-123"},
    KeyCase{{"+/-"}, "0"},
    KeyCase{{"0", ",", "5", "0", "+/-"}, "-0,5"},
    KeyCase{{"5", "Back"}, "0"},
    KeyCase{{"25", "/", "2", "=", "Back"}, "12,"},
    KeyCase{{"5", "+/-", "Back"}, "-"},
    KeyCase{{"5", "+/-", "Back", "+"}, "-", nullptr, "'-' is not a valid floating point value."},
    KeyCase{{"5", "+/-"}, "FFFFFFFB", nullptr, nullptr, kHex},
    KeyCase{{"5", "+/-", "+/-"}, "5", nullptr, nullptr, kHex},
    KeyCase{{"12345678901234567", "+"}, "12345678901234567", nullptr, "Invalid floating point operation.", kHex}};

inline const std::vector<KeyCase> kOperatorRows = {
    KeyCase{{"2", "+", "3", "*", "4", "="}, "20", ""},
    KeyCase{{"2", "*", "(", "3", "+", "4", ")"}, "14", "(2+4)*7"},
    KeyCase{{"2", "*", "(", "3", "+", "4", ")", "="}, "14", ""},
    KeyCase{{"6", "/", "(", "1", "+", "2", ")", "="}, "2"},
    KeyCase{{"2", "*", "(", "3", "+", "(", "4", "*", "5", ")", ")", "="}, "46"},
    KeyCase{{"(", "3", "+", "4", ")", "="}, "7"},
    KeyCase{{"5", "(", "3"}, "53"},
    KeyCase{{"5", "/", "0", "="}, "0", "", kDivideByZero},
    KeyCase{{"2", "x^y", "10", "="}, "1024"},
    KeyCase{{"2", "y^x", "10", "="}, "100"},
    KeyCase{{"200", "%", "10", "="}, "20"},
    KeyCase{{"2", "log", "8", "="}, "3"},
    KeyCase{{"1", "log", "5", "="}, "5"},
    KeyCase{{"0", "log", "5", "="}, "5"},
    KeyCase{{"7", "Mod", "3", "="}, "1"},
    KeyCase{{"7,6", "Mod", "2", "="}, "0"},
    KeyCase{{"7", "Mod", "0,4", "="}, ",4", nullptr, "Division by zero."},
    KeyCase{{"7", "+/-", "Mod", "3", "="}, "-1"},
    KeyCase{{"12", "AND", "10", "="}, "8"},
    KeyCase{{"12", "OR", "3", "="}, "15"},
    KeyCase{{"12", "XOR", "10", "="}, "6"},
    KeyCase{{"C", "XOR", "A", "="}, "6", nullptr, nullptr, kHex},
    KeyCase{{"PI"}, "3,14159265359"},
    KeyCase{{"PI", "5"}, "5"},
    KeyCase{{"PI"}, "3", nullptr, nullptr, kHex},
    KeyCase{{"2", "+", "3", "sin"}, "-0,958924274663138", "sin(2+3)"},
    KeyCase{{"2", "+", "*", "3", "="}, "6"},
    KeyCase{{"2", "*", "+", "3", "="}, "3"},
    KeyCase{{"2", "*", "="}, "0"},
    KeyCase{{"2", "+", "="}, "2"},
    KeyCase{{"1", "/", "3", "="}, "0,333333333333333"},
    KeyCase{{"0,1", "+", "0,2", "="}, "0,3"},
    KeyCase{{"10", "x^y", "15", "="}, "1E15"},
    KeyCase{{"1", "/", "100000", "="}, "1E-5"},
    KeyCase{{"2", ")"}, "2", "2"},
    KeyCase{{"2", "+", "3", ")"}, "5", "2+3"},
    KeyCase{{"10", "x^y", "400", "="}, "400", nullptr, "Floating point overflow."},
    KeyCase{{"0", "x^y", "1", "+/-", "="}, "-1", nullptr, "Floating point division by zero."},
    KeyCase{{"2", "+/-", "x^y", "0,5", "="}, ",5", nullptr, "Invalid floating point operation."},
    KeyCase{{"1", "0", "0", "x^y", "1", "0", "=", "Round"}, "1E20", nullptr, "Invalid floating point operation."},
    KeyCase{{"2", "OR", "1", "="}, "11", nullptr, nullptr, kBin}};

inline const std::vector<KeyCase> kFunctionRows = {
    KeyCase{{"sqrt"}, "0", "0"},
    KeyCase{{"2", "+", "7", "sqrt"}, "3", "sqrt(2+7)"},
    KeyCase{{"3", "x^2"}, "9", "(3)^2"},
    KeyCase{{"5", "!"}, "120", "(5)!"},
    KeyCase{{"5", "!", "7"}, "7"},
    KeyCase{{"2", "x^3"}, "8", "(2)^3"},
    KeyCase{{"2,5", "Round"}, "2"},
    KeyCase{{"3,5", "Round"}, "4"},
    KeyCase{{"2,5", "+/-", "Round"}, "-2"},
    KeyCase{{"0", "!"}, "1"},
    KeyCase{{"0,4", "!"}, "1"},
    KeyCase{{"3", "+/-", "!"}, "6"},
    KeyCase{{"2,5", "!"}, "2"},
    KeyCase{{"170", "!"}, "7,25741561530799E306"},
    KeyCase{{"171", "!"}, "171", nullptr, "Floating point overflow."},
    KeyCase{{"30", "sin"}, "0,50000000000003", nullptr, nullptr, kDec, kDeg},
    KeyCase{{"45", "tan"}, "1,0000000000001", nullptr, nullptr, kDec, kDeg},
    KeyCase{{"1", "arcsin"}, "89,9999999999941", nullptr, nullptr, kDec, kDeg},
    KeyCase{{"1", "arctan"}, "44,999999999997", nullptr, nullptr, kDec, kDeg},
    KeyCase{{"arcct"}, "90", nullptr, nullptr, kDec, kDeg},
    KeyCase{{"1", "sinh"}, "0,0174541786295963", nullptr, nullptr, kDec, kDeg},
    KeyCase{{"1", "arcsin"}, "99,9999999999934", nullptr, nullptr, kDec, kGrad},
    KeyCase{{"arccos"}, "99,9999999999934", nullptr, nullptr, kDec, kGrad},
    KeyCase{{"arcct"}, "100", nullptr, nullptr, kDec, kGrad},
    KeyCase{{"1", "arcsin"}, "1,5707963267949"},
    KeyCase{{"arcct"}, "1,570796326795"},
    KeyCase{{"2", "sqrt"}, "1", nullptr, nullptr, kHex},
    KeyCase{{"4", "+/-", "sqrt"}, "-4", nullptr, "Invalid floating point operation."},
    KeyCase{{"1/X"}, "0", nullptr, "Floating point division by zero."},
    KeyCase{{"ln"}, "0", nullptr, "Floating point division by zero."},
    KeyCase{{"2", "arcsin"}, "2", nullptr, "Invalid floating point operation."},
    KeyCase{{"ctan"}, "0", nullptr, "Floating point division by zero."},
    KeyCase{{"ctanh"}, "0", nullptr, "Floating point division by zero."},
    KeyCase{{"710", "e^x"}, "710", nullptr, "Floating point overflow."},
    KeyCase{{"1", "e^x"}, "2,71828182845905"},
    KeyCase{{"100", "lg"}, "2"},
    KeyCase{{"4", "1/X"}, "0,25"},
    KeyCase{{"3", "+/-", "abs"}, "3"},
    KeyCase{{"1", "ctanh"}, "1,31303528549933"},
    KeyCase{{"1", "tanh"}, "0,761594155955765"},
    KeyCase{{"1", "cosh"}, "1,54308063481524"}};

// ---- keys that fail ----
// Each shows its message once and leaves the calculation as it was, apart from
// what the command had done before it failed.

struct FailureCase {
    const char* name;
    std::vector<const char*> before; // keys that set the scene
    std::vector<const char*> failing;
    const char* message; // as the box shows it
    const char* history; // HistoryText afterwards
    const char* pending; // the operator still waiting afterwards
};

inline std::ostream& operator<<(std::ostream& os, const FailureCase& c)
{
    return os << c.name;
}

inline std::string NameOf(const ::testing::TestParamInfo<FailureCase>& info)
{
    return info.param.name;
}

// What a failing key may change and what it must leave alone, as a pass reads
// it (Text: its type of text; Rows: its pocket rows as "value|comment").
template <class Text, class Rows> struct FailureSnapshot {
    Text display, entry, history, status, pending, memory;
    double memoryValue;
    bool entryInProgress;
    Rows pocket;
};

// The failing key left everything as it was, but for the history and the
// waiting operator, which are what the row says.
template <class Text, class Rows>
void ExpectOnlyTheFailureChanged(const FailureSnapshot<Text, Rows>& was, const FailureSnapshot<Text, Rows>& now,
                                 const FailureCase& c)
{
    EXPECT_EQ(now.display, was.display);
    EXPECT_EQ(now.entry, was.entry);
    EXPECT_EQ(now.entryInProgress, was.entryInProgress);
    EXPECT_EQ(now.memory, was.memory);
    EXPECT_EQ(now.memoryValue, was.memoryValue);
    EXPECT_EQ(now.pocket, was.pocket) << "a failed \"=\" files no row";
    EXPECT_EQ(now.status, was.status) << "the status bar waits for a command that completes";
    EXPECT_EQ(now.history, c.history);
    EXPECT_EQ(now.pending, c.pending);
}

inline const char* const kInvalid = "Invalid floating point operation.";
inline const char* const kByZero = "Floating point division by zero.";
inline const char* const kOverflow = "Floating point overflow.";
inline const char* const kLoneMinus = "'-' is not a valid floating point value.";

// Values beyond what can be typed (1E20, 1E200) are made with x^y.
inline const std::vector<FailureCase> kFailingEntryRows = {
    FailureCase{"SignChangeOfALoneMinus", {"5", "+/-", "Back"}, {"+/-"}, kLoneMinus, "", ""},
    FailureCase{"EqualsWithALoneMinus", {"2", "+", "5", "+/-", "Back"}, {"="}, kLoneMinus, "2", "+"},
    FailureCase{"FunctionWithALoneMinus", {"5", "+/-", "Back"}, {"sqrt"}, kLoneMinus, "", ""},
    FailureCase{"MemoryStoreOfSeventeenHexDigits",
                {"10", "MS", "Clear", "[Hex]", "FFFFFFFFFFFFFFFFF"},
                {"MS"},
                kInvalid,
                "",
                ""}};

// 2^63 has no 64-bit text: the addition is made, its text is not.
inline const std::vector<FailureCase> kFailingRadixRows = {
    FailureCase{"HexResultBeyond64Bits",
                {"[Hex]", "7FFFFFFFFFFFFFFF", "+", "1"},
                {"="},
                kInvalid,
                "9,22337203685478E18+1",
                "+"},
    FailureCase{
        "MemoryRecallBeyond64BitsInHex", {"10", "x^y", "20", "=", "MS", "Clear", "[Hex]"}, {"MR"}, kInvalid, "0", ""}};

inline const std::vector<FailureCase> kFailingOperatorRows = {
    FailureCase{
        "AndOfAnOperandBeyond64Bits", {"10", "x^y", "20", "=", "AND", "1"}, {"="}, kInvalid, "(1E20)AND1", "AND"},
    FailureCase{"ProductBeyondTheDoubleRange",
                {"10", "x^y", "300", "=", "*", "9999999999999999999999"},
                {"="},
                kOverflow,
                "(1E300)*1E22",
                "*"}};

inline const std::vector<FailureCase> kFailingFunctionRows = {
    FailureCase{"LnOfANegative", {"1", "+/-"}, {"ln"}, kInvalid, "ln(-1)", ""},
    FailureCase{"LgOfANegative", {"1", "+/-"}, {"lg"}, kInvalid, "lg(-1)", ""},
    FailureCase{"LgOfZero", {}, {"lg"}, kByZero, "0", ""},
    FailureCase{"ArccosBeyondOne", {"2"}, {"arccos"}, kInvalid, "arccos(2)", ""},
    FailureCase{"ArcsinBeyondOneInDegrees", {"[Deg]", "2", "+/-"}, {"arcsin"}, kInvalid, "arcsin(-2)", ""},
    FailureCase{"FactorialBeyond64Bits", {"10", "x^y", "20", "="}, {"!"}, kInvalid, "(1E20)!", ""},
    FailureCase{"SquareBeyondTheDoubleRange", {"10", "x^y", "200", "="}, {"x^2"}, kOverflow, "(1E200)^2", ""},
    FailureCase{"CubeBeyondTheDoubleRange", {"10", "x^y", "200", "="}, {"x^3"}, kOverflow, "(1E200)^3", ""},
    FailureCase{"SinhBeyondTheDoubleRange", {"1000"}, {"sinh"}, kOverflow, "sinh(1000)", ""},
    FailureCase{"CoshBeyondTheDoubleRange", {"1000"}, {"cosh"}, kOverflow, "cosh(1000)", ""},
    FailureCase{"TangentBeyond64Bits", {"10", "x^y", "20", "="}, {"tan"}, kInvalid, "tan(1E20)", ""},
    FailureCase{"MemoryRecallThenReciprocalOfZero", {"MR"}, {"1/X"}, kByZero, "0", ""}};

} // namespace keypad
