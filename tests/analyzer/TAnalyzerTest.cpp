// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyzer/TAnalyzer.h"
#include "platform/CalcError.h"
#include "platform/files/TextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The three messages belong to three different outcomes. The first comes with a false return from
// Evaluate and an empty result. The second is recorded in ErrorText while evaluation goes on to a
// value and returns true. The third is raised as a CalcError, so neither a result nor a return
// value exists.
const char* const kNotExpression = "This is not expression";
const char* const kSyntaxError = "Syntax error";
const char* const kTooDeep = "Expression too deeply nested";

// A row's text as it appears in test names: short, control characters shown.
std::string Shown(const std::string& text)
{
    // Only the first 40 bytes are shown, which may cut a UTF-8 character in two. That does no harm
    // here, since each byte outside ASCII turns into its own question mark: é appears as two of
    // them.
    std::string out = "'";
    for (const char c : text.substr(0, 40)) {
        if (c == '\t')
            out += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            out += '?';
        else
            out += c;
    }
    return out + "'";
}

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    // The product is taken in size_t, so times must not be negative: a negative count would
    // convert to a huge size and reserve would throw. Reserving first spares the million-character
    // texts further down their repeated reallocation.
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// ---- scanner ------------------------------------------------------------------

struct Token {
    std::string text;
    TTokenKind kind;
    // Compares text and kind, so a word cut correctly but classed wrongly still fails the row.
    bool operator==(const Token&) const = default;
};

// GoogleTest uses this to print both token lists when a row fails; the kind appears as its
// enumerator's number.
std::ostream& operator<<(std::ostream& os, const Token& t)
{
    return os << '"' << t.text << "\"/" << static_cast<int>(t.kind);
}

// The end of the text is a symbol with empty text. Each row of the scanner table closes with it,
// because Scan also records the token it stops on.
const Token kEnd{"", tkSymbol};
Token Num(const char* text)
{
    return {text, tkNumber};
}
// Operator words come out with this kind too: XOR and MOD are symbols to the scanner, not
// functions.
Token Sym(const char* text)
{
    return {text, tkSymbol};
}
Token Fn(const char* text)
{
    return {text, tkFunction};
}

// The tokens the parser sees: Evaluate upper-cases the text, then the text is
// scanned again from its start, up to and including the end token.
std::vector<Token> Scan(const std::string& text, std::optional<double> x)
{
    // The separator also shapes the text X is turned into: the value 0.1 is scanned as "0,1" here.
    TAnalyzerClass a(",");
    a.Expression = text;
    if (x) {
        a.XDefined = true;
        a.XValue = *x;
    }
    // "2.5" raises here, since a comma is the separator, but the text has been upper-cased by then
    // and can still be scanned.
    try {
        a.Evaluate();
    } catch (const CalcError&) {
        // a number with the other separator; the tokens are still of interest
    }
    // Position counts from 1, so this rewinds to the first character. Without it the scan would go
    // on from where the evaluation stopped.
    a.Position = 1;
    std::vector<Token> tokens;
    // The token is stored before the test, so the end token gets into the list. The cap of 50
    // keeps a scanner that never reaches its end from looping forever; the rows are far shorter.
    do {
        a.ReadToken();
        tokens.push_back({a.TokenText, a.TokenKind});
    } while (!a.TokenText.empty() && tokens.size() < 50);
    return tokens;
}

struct ScanCase {
    const char* text;
    // Left empty, X stays undefined and the letter begins no token, so "x*2" yields the end token
    // at once.
    std::optional<double> x;
    std::vector<Token> tokens;
};

std::ostream& operator<<(std::ostream& os, const ScanCase& c)
{
    os << Shown(c.text);
    if (c.x)
        os << " X=" << *c.x;
    return os;
}

class TAnalyzerScanner : public ::testing::TestWithParam<ScanCase> {};

TEST_P(TAnalyzerScanner, CutsTheTextIntoTokens)
{
    EXPECT_EQ(Scan(GetParam().text, GetParam().x), GetParam().tokens) << "text: " << GetParam().text;
}

// "1,2,3" shows the one-separator rule: the number takes "1,2", the second comma cannot join it
// and starts the next number, ",3". An exponent or sign inside a number token comes only from X:
// -1.5e-5 arrives whole as "-1,5E-5", while a typed "1E5" gives 1 and then the end, because E
// begins no token. In "xor" the word must win even with X defined, or the text would fall apart
// into X and OR.
INSTANTIATE_TEST_SUITE_P(
    Texts, TAnalyzerScanner,
    ::testing::Values(
        // names in any case, the longest name wins, a name needs no delimiter
        ScanCase{"sinh(1)", {}, {Fn("SINH"), Sym("("), Num("1"), Sym(")"), kEnd}},
        ScanCase{"Sinh(1)", {}, {Fn("SINH"), Sym("("), Num("1"), Sym(")"), kEnd}},
        ScanCase{"SINH(1)", {}, {Fn("SINH"), Sym("("), Num("1"), Sym(")"), kEnd}},
        ScanCase{"sin(1)", {}, {Fn("SIN"), Sym("("), Num("1"), Sym(")"), kEnd}},
        ScanCase{"SIN2", {}, {Fn("SIN"), Num("2"), kEnd}}, ScanCase{"ctanh 1", {}, {Fn("CTANH"), Num("1"), kEnd}},
        ScanCase{"arcct(1)", {}, {Fn("ARCCT"), Sym("("), Num("1"), Sym(")"), kEnd}},
        ScanCase{"Log", {}, {Fn("LOG"), kEnd}},
        // numbers: at most one separator, "," and "." alike, kept as written
        ScanCase{"12,5+3", {}, {Num("12,5"), Sym("+"), Num("3"), kEnd}},
        ScanCase{"1,2,3", {}, {Num("1,2"), Num(",3"), kEnd}}, ScanCase{"2.5", {}, {Num("2.5"), kEnd}},
        ScanCase{"2,5", {}, {Num("2,5"), kEnd}}, ScanCase{"5,.", {}, {Num("5,"), Num("."), kEnd}},
        // X is the text of its value, only while it is defined
        ScanCase{"x*2", 0.1, {Num("0,1"), Sym("*"), Num("2"), kEnd}}, ScanCase{"x*2", {}, {kEnd}},
        ScanCase{"X", -1.5e-5, {Num("-1,5E-5"), kEnd}},
        // operator words come before X
        ScanCase{"5 XOR 3", {}, {Num("5"), Sym("XOR"), Num("3"), kEnd}}, ScanCase{"xor", 1.0, {Sym("XOR"), kEnd}},
        ScanCase{"x or 1", 1.0, {Num("1"), Sym("OR"), Num("1"), kEnd}},
        ScanCase{"mod and", {}, {Sym("MOD"), Sym("AND"), kEnd}},
        // spaces, symbols, the end
        ScanCase{"   7", {}, {Num("7"), kEnd}}, ScanCase{"", {}, {kEnd}}, ScanCase{"   ", {}, {kEnd}},
        ScanCase{"%", {}, {Sym("%"), kEnd}},
        ScanCase{
            "+-*/^%()", {}, {Sym("+"), Sym("-"), Sym("*"), Sym("/"), Sym("^"), Sym("%"), Sym("("), Sym(")"), kEnd}},
        // where no token begins, the text ends for the scanner
        ScanCase{"12;5", {}, {Num("12"), kEnd}}, ScanCase{"1\t2", {}, {Num("1"), kEnd}},
        ScanCase{"1 Q 2", {}, {Num("1"), kEnd}}, ScanCase{"1E5", {}, {Num("1"), kEnd}}));

// The end token must be repeatable: a parser that asks again after the end has to get the same
// answer and must not slip past the offending character to what follows it.
TEST(TAnalyzerScannerEnd, StaysAtACharacterThatBeginsNoToken)
{
    for (const char* text : {"12;5", "12 ;5", "12\xc3\xa4", "12   "}) {
        TAnalyzerClass a(",");
        a.Expression = text;
        // ReadToken works on a new analyzer without Evaluate before it; Position already stands at
        // the start.
        a.ReadToken();
        ASSERT_EQ(a.TokenText, "12") << text;
        a.ReadToken();
        // Taken after the first end token rather than after "12", so that only the further read
        // has to leave the place alone.
        const std::int32_t stopped = a.Position;
        EXPECT_EQ(a.TokenText, "") << text;
        EXPECT_EQ(a.TokenKind, tkSymbol) << text;
        a.ReadToken();
        EXPECT_EQ(a.TokenText, "") << text;
        EXPECT_EQ(a.Position, stopped) << text;
    }
}

TEST(TAnalyzerScannerNames, FunctionIndexNeedsTheWholeName)
{
    TAnalyzerClass a(",");
    // The index is the name's place in FunctionNames counted from 0, and -1 means no such
    // function. Lower case does not match, so callers depend on the upper-casing Evaluate does
    // first. MOD is refused because it is an operator word.
    EXPECT_EQ(a.FunctionIndex("ROUND"), 0);
    EXPECT_EQ(a.FunctionIndex("SIN"), 1);
    EXPECT_EQ(a.FunctionIndex("LOG"), 12);
    EXPECT_EQ(a.FunctionIndex("SINH"), 14);
    EXPECT_EQ(a.FunctionIndex("SQRT"), 18);
    EXPECT_EQ(a.FunctionIndex("SI"), -1);
    EXPECT_EQ(a.FunctionIndex("SINHX"), -1);
    EXPECT_EQ(a.FunctionIndex("sin"), -1);
    EXPECT_EQ(a.FunctionIndex("MOD"), -1);
    EXPECT_EQ(a.FunctionIndex(""), -1);
}

TEST(TAnalyzerScannerNames, NamesAndWordsStandInTheirOrder)
{
    // Written out here, apart from the operation tables they are read from.
    const TAnalyzerClass a(",");
    // The order is part of the contract: SIN stands at 1 and SQRT at 18, the indexes FunctionIndex
    // returns, so a name put in the middle shifts those behind it.
    const std::vector<std::string> functions = {"ROUND", "SIN",    "COS",    "TAN",    "CTAN",  "LG",  "LN",
                                                "EXP",   "ARCSIN", "ARCCOS", "ARCTAN", "ARCCT", "LOG", "ABS",
                                                "SINH",  "COSH",   "TANH",   "CTANH",  "SQRT"};
    // Copied into vectors of strings, so the comparison is by text and does not depend on the
    // container or element type the analyzer uses.
    EXPECT_EQ(std::vector<std::string>(a.FunctionNames.begin(), a.FunctionNames.end()), functions);
    const std::vector<std::string> words = {"OR", "XOR", "AND", "MOD"};
    EXPECT_EQ(std::vector<std::string>(a.OperatorWords.begin(), a.OperatorWords.end()), words);
}

// ---- evaluation ---------------------------------------------------------------

struct EvalCase {
    const char* separator;
    std::string text;
    // X enters the calculation as its text with 15 significant digits, not as the stored double.
    // That is why 2/3 minus 0,666666666666667 gives exactly 0.
    std::optional<double> x; // X defined with this value
    bool evaluated;          // what Evaluate returns
    // Results show up to 15 significant digits without trailing zeros, so 0,1+0,2 reads "0,3"
    // although the binary sum is slightly more. Very large or small values take an exponent, as in
    // "1E20" and "3E-5".
    const char* result;      // ResultText
    // A message may stand beside a true return. In "--3" the first minus is a sign, the second
    // finds no operand, so a syntax error is recorded and 0 is used; that same minus then
    // subtracts 3, giving -3.
    const char* error;       // ErrorText
};

std::ostream& operator<<(std::ostream& os, const EvalCase& c)
{
    os << "[" << c.separator << "] " << Shown(c.text);
    if (c.x)
        os << " X=" << *c.x;
    return os;
}

class TAnalyzerEvaluate : public ::testing::TestWithParam<EvalCase> {};

// There is no catch here: a CalcError from one of these rows fails the test. Texts that must raise
// belong to TAnalyzerFault.
TEST_P(TAnalyzerEvaluate, GivesResultAndRecordedMessage)
{
    const EvalCase& c = GetParam();
    TAnalyzerClass a(c.separator);
    a.Expression = c.text;
    if (c.x) {
        a.XDefined = true;
        a.XValue = *c.x;
    }
    // Evaluate has to run first, as it fills the two texts compared below.
    EXPECT_EQ(a.Evaluate(), c.evaluated);
    EXPECT_EQ(a.ResultText, c.result);
    EXPECT_EQ(a.ErrorText, c.error);
}

const std::optional<double> kNoX;

// The sign binds tighter than the power, so -2^2 is (-2)^2 = 4, and powers group from the right:
// 2^3^2 = 2^9 = 512. MOD and the bit words bind loosest: 10 MOD 4+1 is 10 MOD 5 = 0. MOD keeps the
// dividend's sign. A function takes one primary, so SIN 2*3 is sin(2)*3 and SIN 2^2 is sin(2)
// squared. A function after a value replaces it without a message, which lets the "0 SIN 0,5" rows
// test each function with an empty ErrorText. Missing operands count 0: "2*" gives 0, "2^" gives
// 1.
INSTANTIATE_TEST_SUITE_P(
    Comma, TAnalyzerEvaluate,
    ::testing::Values(
        // precedence and associativity
        EvalCase{",", "2+3*4", kNoX, true, "14", ""}, EvalCase{",", "(2+3)*4", kNoX, true, "20", ""},
        EvalCase{",", "2^3^2", kNoX, true, "512", ""}, EvalCase{",", "-2^2", kNoX, true, "4", ""},
        EvalCase{",", "2*-3", kNoX, true, "-6", ""}, EvalCase{",", "2--3", kNoX, true, "5", ""},
        EvalCase{",", "2^-1", kNoX, true, "0,5", ""}, EvalCase{",", "+5", kNoX, true, "5", ""},
        EvalCase{",", "10-2-3", kNoX, true, "5", ""}, EvalCase{",", "8/2/2", kNoX, true, "2", ""},
        EvalCase{",", "10/4", kNoX, true, "2,5", ""}, EvalCase{",", "1/3", kNoX, true, "0,333333333333333", ""},
        EvalCase{",", "4^0,5", kNoX, true, "2", ""}, EvalCase{",", "0,1+0,2", kNoX, true, "0,3", ""},
        EvalCase{",", "6 AND 3", kNoX, true, "2", ""}, EvalCase{",", "6 OR 3", kNoX, true, "7", ""},
        EvalCase{",", "6 xor 3", kNoX, true, "5", ""}, EvalCase{",", "-7 MOD 3", kNoX, true, "-1", ""},
        EvalCase{",", "7 MOD -3", kNoX, true, "1", ""}, EvalCase{",", "10 MOD 4+1", kNoX, true, "0", ""},
        EvalCase{",", "1+1 AND 3", kNoX, true, "2", ""}, EvalCase{",", "-6 AND 255", kNoX, true, "250", ""},
        EvalCase{",", "2,5 OR 0", kNoX, true, "2", ""},
        // functions: one signed primary; a name that begins an operand is a
        // syntax error first, then its result replaces the value
        EvalCase{",", "ROUND(2,5)", kNoX, true, "2", kSyntaxError},
        EvalCase{",", "ROUND(3,5)", kNoX, true, "4", kSyntaxError},
        EvalCase{",", "ROUND(-2,5)", kNoX, true, "-2", kSyntaxError},
        EvalCase{",", "sin(0)", kNoX, true, "0", kSyntaxError}, EvalCase{",", "SIN 0", kNoX, true, "0", kSyntaxError},
        EvalCase{",", "2 SIN 0", kNoX, true, "0", ""}, EvalCase{",", "cos(0)", kNoX, true, "1", kSyntaxError},
        EvalCase{",", "abs(-3)", kNoX, true, "3", kSyntaxError},
        EvalCase{",", "sqrt(16)", kNoX, true, "4", kSyntaxError},
        EvalCase{",", "lg(1000)", kNoX, true, "3", kSyntaxError},
        EvalCase{",", "LOG(100)", kNoX, true, "2", kSyntaxError},
        EvalCase{",", "arcct(0)", kNoX, true, "1,570796326795", kSyntaxError},
        EvalCase{",", "SIN 2*3", kNoX, true, "2,72789228047704", kSyntaxError},
        EvalCase{",", "SIN(2*3)", kNoX, true, "-0,279415498198926", kSyntaxError},
        EvalCase{",", "SIN 2^2", kNoX, true, "0,826821810431806", kSyntaxError},
        EvalCase{",", "SIN(COS(0))", kNoX, true, "0,841470984807897", kSyntaxError},
        EvalCase{",", "SIN -0,5", kNoX, true, "-0,479425538604203", kSyntaxError},
        EvalCase{",", "1+SIN 0,5", kNoX, true, "1,4794255386042", kSyntaxError},
        // every function once, on 0,5
        EvalCase{",", "0 ROUND 0,5", kNoX, true, "0", ""},
        EvalCase{",", "0 SIN 0,5", kNoX, true, "0,479425538604203", ""},
        EvalCase{",", "0 COS 0,5", kNoX, true, "0,877582561890373", ""},
        EvalCase{",", "0 TAN 0,5", kNoX, true, "0,54630248984379", ""},
        EvalCase{",", "0 CTAN 0,5", kNoX, true, "1,83048772171245", ""},
        EvalCase{",", "0 LG 0,5", kNoX, true, "-0,301029995663981", ""},
        EvalCase{",", "0 LN 0,5", kNoX, true, "-0,693147180559945", ""},
        EvalCase{",", "0 EXP 0,5", kNoX, true, "1,64872127070013", ""},
        EvalCase{",", "0 ARCSIN 0,5", kNoX, true, "0,523598775598299", ""},
        EvalCase{",", "0 ARCCOS 0,5", kNoX, true, "1,0471975511966", ""},
        EvalCase{",", "0 ARCTAN 0,5", kNoX, true, "0,463647609000806", ""},
        EvalCase{",", "0 ARCCT 0,5", kNoX, true, "1,10714871779419", ""},
        EvalCase{",", "0 LOG 0,5", kNoX, true, "-0,301029995663981", ""},
        EvalCase{",", "0 ABS -0,5", kNoX, true, "0,5", ""},
        EvalCase{",", "0 SINH 0,5", kNoX, true, "0,521095305493747", ""},
        EvalCase{",", "0 COSH 0,5", kNoX, true, "1,12762596520638", ""},
        EvalCase{",", "0 TANH 0,5", kNoX, true, "0,46211715726001", ""},
        EvalCase{",", "0 CTANH 0,5", kNoX, true, "2,16395341373865", ""},
        EvalCase{",", "0 SQRT 0,5", kNoX, true, "0,707106781186548", ""},
        // what is left over is ignored; recorded messages keep the value
        EvalCase{",", "2 3", kNoX, true, "2", ""}, EvalCase{",", "50%", kNoX, true, "50", ""},
        EvalCase{",", "1)", kNoX, true, "1", ""}, EvalCase{",", "(1+2", kNoX, true, "3", "Except )"},
        EvalCase{",", "(1+", kNoX, true, "1", "Except )"}, EvalCase{",", "()", kNoX, true, "0", kSyntaxError},
        EvalCase{",", "5+()", kNoX, true, "5", kSyntaxError}, EvalCase{",", "--3", kNoX, true, "-3", kSyntaxError},
        EvalCase{",", "----1", kNoX, true, "-1", kSyntaxError}, EvalCase{",", ",", kNoX, true, "0", ""},
        EvalCase{",", ",5*2", kNoX, true, "1", ""}, EvalCase{",", "5,", kNoX, true, "5", ""},
        EvalCase{",", "1E5", kNoX, true, "1", ""}, EvalCase{",", "10^20", kNoX, true, "1E20", ""},
        EvalCase{",", "10^-400", kNoX, true, "0", ""},
        // an operand into which nothing is read counts 0
        EvalCase{",", "1+", kNoX, true, "1", kSyntaxError}, EvalCase{",", "1+2+", kNoX, true, "3", kSyntaxError},
        EvalCase{",", "2*", kNoX, true, "0", kSyntaxError}, EvalCase{",", "2^", kNoX, true, "1", kSyntaxError},
        EvalCase{",", "2*;", kNoX, true, "0", kSyntaxError},
        // the text ends where no token begins
        EvalCase{",", "12;5", kNoX, true, "12", ""}, EvalCase{",", "12   ", kNoX, true, "12", ""},
        EvalCase{",", "  12", kNoX, true, "12", ""}, EvalCase{",", "12\t+1", kNoX, true, "12", ""},
        // no first token
        EvalCase{",", "", kNoX, false, "", kNotExpression}, EvalCase{",", "   ", kNoX, false, "", kNotExpression},
        EvalCase{",", ";1", kNoX, false, "", kNotExpression}, EvalCase{",", "\t1", kNoX, false, "", kNotExpression},
        EvalCase{",", "q", kNoX, false, "", kNotExpression}, EvalCase{",", "X", kNoX, false, "", kNotExpression},
        // the letter X
        EvalCase{",", "x*2", 0.1, true, "0,2", ""}, EvalCase{",", "2*X", kNoX, true, "0", kSyntaxError},
        EvalCase{",", "X-0,666666666666667", 2.0 / 3.0, true, "0", ""}, EvalCase{",", "-X", -5.0, true, "5", ""},
        EvalCase{",", "X*2", 1.5e-5, true, "3E-5", ""}, EvalCase{",", "X XOR 3", 5.0, true, "6", ""},
        EvalCase{",", "X+0", 1e200, true, "1E200", ""}));

// The separator given to the constructor governs three things: which numbers are accepted, how the
// result is written and how X is turned into text. X/2 with 3e-5 reads "1.5E-5" here.
INSTANTIATE_TEST_SUITE_P(Point, TAnalyzerEvaluate,
                         ::testing::Values(EvalCase{".", "2.5+1", kNoX, true, "3.5", ""},
                                           EvalCase{".", "10/4", kNoX, true, "2.5", ""},
                                           EvalCase{".", "4^0.5", kNoX, true, "2", ""},
                                           EvalCase{".", "arcct(0)", kNoX, true, "1.570796326795", kSyntaxError},
                                           EvalCase{".", ".", kNoX, true, "0", ""},
                                           EvalCase{".", "x*2", 0.1, true, "0.2", ""},
                                           EvalCase{".", "X/2", 3e-5, true, "1.5E-5", ""},
                                           EvalCase{".", "(1.5", kNoX, true, "1.5", "Except )"},
                                           EvalCase{".", "", kNoX, false, "", kNotExpression}));

// ---- faults that end the evaluation -----------------------------------------

struct FaultCase {
    const char* separator;
    std::string text;
    // The complete text of the exception, compared without any shortening.
    std::string message;
};

std::ostream& operator<<(std::ostream& os, const FaultCase& c)
{
    return os << "[" << c.separator << "] " << Shown(c.text);
}

class TAnalyzerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TAnalyzerFault, RaisesAndWritesNoResult)
{
    const FaultCase& c = GetParam();
    TAnalyzerClass a(c.separator);
    a.Expression = c.text;
    try {
        a.Evaluate();
        // Reached only when Evaluate returns, whether with true or false; both count as failures
        // for these rows.
        ADD_FAILURE() << "no error; result " << a.ResultText;
    } catch (const CalcError& e) {
        // The expected side is a std::string, so the characters are compared and not two pointers.
        EXPECT_EQ(e.what(), c.message);
    }
    // Stands outside the try block so that it also holds after the exception: a fault leaves no
    // partial result behind.
    EXPECT_EQ(a.ResultText, "");
}

// A pole counts as division by zero, so LN 0 and CTAN 0 share this message with 1/0, while 0/0 is
// an invalid operation. MOD works on whole numbers and reports the shorter "Division by zero".
const char* const kZeroDivide = "Floating point division by zero";
const char* const kInvalid = "Invalid floating point operation";
const char* const kOverflow = "Floating point overflow";

// In "7 MOD 0,4" the divisor becomes the whole number 0 before the division. 10^19 exceeds the
// signed 64-bit range of about 9,22*10^18 and is invalid for ROUND, AND, OR and TAN. EXP 710 is
// about 2,2*10^308, above the largest double. Overflow raises, but underflow does not: 10^-400
// gives 0 in the evaluation rows. The scanner takes either separator, so a wrong one is noticed
// only when the number is converted, and the message quotes it as typed.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, TAnalyzerFault,
    ::testing::Values(FaultCase{",", "1/0", kZeroDivide}, FaultCase{",", "0/0", kInvalid},
                      FaultCase{",", "sqrt(-1)", kInvalid}, FaultCase{",", "7 MOD 0", "Division by zero"},
                      FaultCase{",", "7 MOD 0,4", "Division by zero"}, FaultCase{",", "CTAN 0", kZeroDivide},
                      FaultCase{",", "CTANH 0", kZeroDivide}, FaultCase{",", "LG 0", kZeroDivide},
                      FaultCase{",", "LOG 0", kZeroDivide}, FaultCase{",", "LN 0", kZeroDivide},
                      FaultCase{",", "0^-1", kZeroDivide}, FaultCase{",", "LN -1", kInvalid},
                      FaultCase{",", "ARCSIN 2", kInvalid}, FaultCase{",", "ARCCOS -1,5", kInvalid},
                      FaultCase{",", "(-8)^0,5", kInvalid}, FaultCase{",", "ROUND(10^19)", kInvalid},
                      FaultCase{",", "10^19 AND 1", kInvalid}, FaultCase{",", "1 OR -10^19", kInvalid},
                      FaultCase{",", "TAN(10^19)", kInvalid}, FaultCase{",", "EXP 710", kOverflow},
                      FaultCase{",", "10^400", kOverflow}, FaultCase{",", "SINH 1000", kOverflow},
                      FaultCase{",", "COSH 1000", kOverflow}, FaultCase{",", "10^300*10^300", kOverflow},
                      // a number with the separator that is not the regional one
                      FaultCase{",", "2.5+1", "'2.5' is not a valid floating point value"},
                      FaultCase{",", "1+2.", "'2.' is not a valid floating point value"},
                      FaultCase{".", "2,5+1", "'2,5' is not a valid floating point value"},
                      FaultCase{".", "1/0", kZeroDivide},
                      // the fault ends the evaluation even after a recorded message
                      FaultCase{",", "(1/0", kZeroDivide}, FaultCase{",", "SIN(1/0)", kZeroDivide}));

// Nesting deeper than the parser follows is refused before the stack is in
// danger; one level less is still evaluated.
INSTANTIATE_TEST_SUITE_P(Nesting, TAnalyzerFault,
                         ::testing::Values(FaultCase{",", Repeat("(", 256) + "1" + Repeat(")", 256), kTooDeep},
                                           FaultCase{",", Repeat("(", 256), kTooDeep},
                                           FaultCase{",", Repeat("-(", 256) + "1", kTooDeep},
                                           FaultCase{",", Repeat("SIN(", 256) + "0", kTooDeep},
                                           FaultCase{",", "1" + Repeat("^1", 256), kTooDeep},
                                           FaultCase{",", Repeat("(1^", 128) + "1", kTooDeep}));

// Up to 255 levels may be open at once. A power nests as a parenthesis does, since its right side
// is parsed inside it, so each "(1^" costs two levels: 127 of them make 254 and pass, 128 make 256
// and are refused. The signs of 255 "-(" are odd in number, hence -1. The last row opens 600
// levels in all but at most 200 together, and sums 1+1+1+0.
INSTANTIATE_TEST_SUITE_P(
    Nesting, TAnalyzerEvaluate,
    ::testing::Values(EvalCase{",", Repeat("(", 255) + "1" + Repeat(")", 255), kNoX, true, "1", ""},
                      EvalCase{",", Repeat("(", 255) + "1", kNoX, true, "1", "Except )"},
                      EvalCase{",", Repeat("-(", 255) + "1" + Repeat(")", 255), kNoX, true, "-1", ""},
                      EvalCase{",", Repeat("SIN(", 255) + "0" + Repeat(")", 255), kNoX, true, "0", kSyntaxError},
                      EvalCase{",", "1" + Repeat("^1", 255), kNoX, true, "1", ""},
                      EvalCase{",", Repeat("(1^", 127) + "2" + Repeat(")", 127), kNoX, true, "1", ""},
                      // levels that are closed again do not add up
                      EvalCase{",", Repeat(Repeat("(", 200) + "1" + Repeat(")", 200) + "+", 3) + "0", kNoX, true, "3",
                               ""}));

// ---- whole texts --------------------------------------------------------------

// Evaluate leaves the text with every letter in upper case, whatever its
// script, and the result as the ASCII letters alone decide it. Bytes that are
// not UTF-8 stay as they were.
TEST(TAnalyzerText, EvaluateLeavesEveryLetterUpperCased)
{
    // Holds no error text: several rows record a syntax error, such as "1+ÿ straße", and the test
    // looks only at the result and the changed text.
    struct Case {
        std::string text;
        std::string upper;
        bool evaluated;
        const char* result;
    };
    // In the first row sin(0) is 0, plus 1 is 1, and XOR finds no operand in É, so it counts 0 and
    // the result stays 1. Upper-casing happens even when Evaluate returns false, as the Greek row
    // shows, and it can lengthen the text. Invalid bytes do not stop it: the "a" after \xff\xfe
    // still becomes "A".
    const Case cases[] = {
        {"sin(0)+1 xor é", "SIN(0)+1 XOR É", true, "1"},
        {"2 äb", "2 ÄB", true, "2"},
        {"1+ÿ straße", "1+Ÿ STRAßE", true, "1"}, // ß has no single capital
        {"αβγ жё", "ΑΒΓ ЖЁ", false, ""},         // Greek, Cyrillic
        {"1+ɐ", "1+Ɐ", true, "1"},               // the capital takes three bytes, not two
        {"ǆ 5", "Ǆ 5", false, ""},
        {"ｘ*2", "Ｘ*2", false, ""},     // a fullwidth x is not the letter X
        {"sın(0)", "SıN(0)", false, ""}, // dotless i: its capital I would spell SIN
        {"ſin(0)", "ſIN(0)", false, ""}, // long s: its capital S would spell SIN
        {"1 ſqrt 4", "1 ſQRT 4", true, "1"},
        {"1+\xff\xfe a", "1+\xff\xfe A", true, "1"},                       // not UTF-8 at all
        {"1 \xc3(é", "1 \xc3(É", true, "1"},                               // a lead byte without its continuation
        {"1 \xc1\xa1 \xe0\x81\xa1", "1 \xc1\xa1 \xe0\x81\xa1", true, "1"}, // overlong forms of "a"
        {"1 \xed\xa0\x80 \xf4\x90\x80\x80", "1 \xed\xa0\x80 \xf4\x90\x80\x80", true, "1"}, // surrogate, beyond U+10FFFF
    };
    for (const Case& c : cases) {
        TAnalyzerClass a(",");
        a.Expression = c.text;
        EXPECT_EQ(a.Evaluate(), c.evaluated) << c.text;
        EXPECT_EQ(a.ResultText, c.result) << c.text;
        // Compared byte for byte, so a replaced or dropped invalid byte fails as well as a wrong
        // capital.
        EXPECT_EQ(a.Expression, c.upper) << c.text;
    }
}

// AppendUtf8 adds to an existing string; this gives the bytes of one character alone, for building
// a text and for comparing with it.
std::string Utf8(char32_t c)
{
    std::string out;
    AppendUtf8(out, c);
    return out;
}

// The scanner reads ASCII only, so no character outside ASCII may become an
// ASCII one: then every text gives the result it gave before the upper-casing.
TEST(TAnalyzerText, NoCharacterBecomesAscii)
{
    int changed = 0;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        // Surrogates are halves of UTF-16 pairs, not characters, and have no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        TAnalyzerClass a(",");
        // The leading number gives Evaluate a first token. With the character alone it would
        // return false, and there would be no result to compare.
        a.Expression = "1 " + Utf8(c);
        // Assertions that stop at the first failure, since the loop passes more than a million
        // characters and could flood the output.
        ASSERT_TRUE(a.Evaluate());
        ASSERT_EQ(a.ResultText, "1");
        // Skips the "1" and the space, one byte each and unchanged by upper-casing, which leaves
        // just the converted character.
        const std::string tail = a.Expression.substr(2);
        ASSERT_FALSE(tail.empty());
        // In UTF-8 the bytes of a character outside ASCII are all 0x80 or higher, so one lower
        // byte means an ASCII character has appeared. The cast matters where char is signed: such
        // bytes would be negative there.
        for (const char byte : tail)
            ASSERT_GE(static_cast<unsigned char>(byte), 0x80) << "U+" << std::hex << static_cast<unsigned>(c);
        changed += tail != Utf8(c);
    }
    // The letters of the scripts that have capitals: well over a thousand.
    EXPECT_GT(changed, 1000);
}

// What a text of a million characters gives: its result text, or the message
// of the error it raises.
std::string Outcome(const std::string& text)
{
    TAnalyzerClass a(",");
    a.Expression = text;
    try {
        // ErrorText is returned only when Evaluate gives false, so a syntax error recorded beside
        // a result does not show in the outcome.
        return a.Evaluate() ? a.ResultText : a.ErrorText;
    } catch (const CalcError& e) {
        // Cut short because a conversion error quotes the number it refused, which may be a
        // million digits long.
        return std::string(e.what()).substr(0, 40);
    }
}

// Long chains must be handled without one nested call per link, while real nesting must be refused
// early. "1+" repeated adds 500000 ones and a missing operand that counts 0. Names in a row do not
// nest: each SIN without an operand works on 0 and the next replaces its value, so only the last,
// on 1, remains. "(1)*" ends with a missing factor, hence 0. The message for the nines is a quote
// and 39 digits, the 40 characters Outcome keeps.
TEST(TAnalyzerText, HugeTextsEvaluate)
{
    const int kHalf = 500000;
    EXPECT_EQ(Outcome(Repeat("1+", kHalf)), "500000");
    EXPECT_EQ(Outcome(Repeat("-", 2 * kHalf)), "0");
    EXPECT_EQ(Outcome(Repeat(" ", 2 * kHalf)), kNotExpression);
    EXPECT_EQ(Outcome(Repeat("(", 2 * kHalf)), kTooDeep);
    EXPECT_EQ(Outcome(Repeat("1^", kHalf)), kTooDeep);
    EXPECT_EQ(Outcome(Repeat("SIN", kHalf / 2) + "1"), "0,841470984807897");
    EXPECT_EQ(Outcome(Repeat("(1)*", kHalf / 2)), "0");
    EXPECT_EQ(Outcome(Repeat("9", 2 * kHalf)), "'" + Repeat("9", 39));
    EXPECT_EQ(Outcome("0," + Repeat("0", 2 * kHalf) + "1"), "0");
}

// Whatever the text, Evaluate ends with a result, the one message that makes
// it return false, or a CalcError.
TEST(TAnalyzerText, RandomTextsEndWell)
{
    const std::vector<std::string> pieces = {"1",   "0",   "2,5", ",",   ".",     "9999", "+",    "-",   "*",
                                             "/",   "^",   "%",   "(",   ")",     " ",    "X",    ";",   "E",
                                             "SIN", "LOG", "MOD", "AND", "XOR",   "OR",   "SQRT", "LN",  "CTANH",
                                             "EXP", "ARC", "\t",  "q",   "ROUND", "ABS",  "TAN",  "SINH"};
    // The fixed seed repeats the same texts from run to run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(12345);
    // Both bounds are inclusive, hence the minus one; a larger bound would index past the last
    // piece.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    // Zero is included, so the empty text is drawn as well.
    std::uniform_int_distribution<int> length(0, 30);
    int results = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[pick(random)];
        TAnalyzerClass a(",");
        a.Expression = text;
        // X is defined for every second text only, so its piece appears both as a number and as a
        // character that ends the text.
        a.XDefined = i % 2 == 0;
        // A negative fraction enters as a number that carries its own sign, and it drives LN and
        // SQRT into their invalid range.
        a.XValue = -0.75;
        try {
            if (a.Evaluate()) {
                ++results;
                ASSERT_FALSE(a.ResultText.empty()) << text;
                // A recorded syntax error is allowed beside a result; only the message that
                // belongs to a false return is not.
                ASSERT_NE(a.ErrorText, kNotExpression) << text;
            } else {
                ASSERT_EQ(a.ErrorText, kNotExpression) << text;
                ASSERT_TRUE(a.ResultText.empty()) << text;
            }
        } catch (const CalcError&) {
            ASSERT_TRUE(a.ResultText.empty()) << text;
        }
        // Position counts from 1, so one past the last character is the furthest it may stand.
        // This is checked after a CalcError too.
        ASSERT_LE(a.Position, static_cast<std::int32_t>(a.Expression.size()) + 1) << text;
    }
    // Makes sure the draw yields enough texts with a result; otherwise the loop could pass on
    // refusals and errors alone.
    EXPECT_GT(results, 1000);
}

} // namespace
