// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CommandTable.h"

#include <array>
#include <iterator>

namespace commands {
namespace {

constexpr char32_t kEscape = 27;

// Names and keyboard texts of commands 10 to 62 (0 to 9 are the digits).
struct CommandRow {
    const char* name;
    const char* keyHint;
};

// A row's position is its command number less 10: "Clear" is row 14 and so command 24. A row put
// in the middle renumbers every command after it.
constexpr CommandRow kCommands[] = {
    {"+/-", ""},      {",", ". ,"},  {"+", "+"},       {"-", "-"},     {"*", "*"},          {"/", "/"},
    {"=", "= ENTER"}, {"1/X", ""},   {"%", "%"},       {"sqrt", ""},   {"M+", "M"},         {"MS", ""},
    {"MR", ""},       {"MC", ""},    {"Clear", "ESC"}, {"Mod", ""},    {"OR", "|"},         {"AND", "&"},
    {"XOR", ""},      {"Round", ""}, {"!", "!"},       {"sin", ""},    {"cos", ""},         {"tan", ""},
    {"lg", ""},       {"ln", ""},    {"e^x", ""},      {"x^y", ""},    {"y^x", ""},         {"x^2", ""},
    {"x^3", ""},      {"(", "("},    {"arcct", ""},    {"arcsin", ""}, {"arccos", ""},      {"arctan", ""},
    {"sinh", ""},     {"cosh", ""},  {"tanh", ""},     {"ctan", ""},   {"A", "A a"},        {"B", "B b"},
    {"C", "C c"},     {"D", "D d"},  {"E", "E e"},     {"F", "F f"},   {")", ")"},          {"ctanh", ""},
    {"PI", ""},       {"abs", ""},   {"pocket", "p"},  {"log", ""},    {"Back", "VK_BACK"},
};
constexpr int kFirstNamedCommand = 10;
// 63 commands less the 10 digits leave 53 rows. The check sees a wrong count, not a wrong order.
static_assert(std::size(kCommands) == kCount - kFirstNamedCommand);

const std::array<Command, kCount>& Table()
{
    // Built on the first call and kept until the program ends, so the references that Row, Name
    // and KeyHint return stay valid.
    static const std::array<Command, kCount> table = [] {
        std::array<Command, kCount> t;
        for (int n = 0; n < kCount; ++n) {
            Command& c = t[static_cast<std::size_t>(n)];
            c.n = n;
            if (n < kFirstNamedCommand) {
                c.name = c.keyHint = std::to_string(n);
            } else {
                c.name = kCommands[n - kFirstNamedCommand].name;
                c.keyHint = kCommands[n - kFirstNamedCommand].keyHint;
            }
            c.function = numeric::KeypadFunction(c.name);
            c.binary = numeric::KeypadOperator(c.name);
        }
        return t;
    }();
    return table;
}

} // namespace

// The index is not checked here; n must lie between 0 and kCount - 1.
const Command& Row(int n)
{
    return Table()[static_cast<std::size_t>(n)];
}

const std::string& Name(int n)
{
    return Row(n).name;
}

const std::string& KeyHint(int n)
{
    return Row(n).keyHint;
}

// The comparison is exact and minds upper and lower case.
int IndexOf(std::string_view name)
{
    for (int n = 0; n < kCount; ++n)
        if (Name(n) == name)
            return n;
    return -1;
}

int IndexOfKey(char32_t ch)
{
    // The search goes in command order, so a character listed in two hints would press the
    // lower-numbered command.
    for (int n = 0; n < kCount; ++n) {
        const std::string_view hint = KeyHint(n);
        if (hint.empty())
            continue;
        if (hint == "ESC" && ch == kEscape)
            return n;
        // The hint's one-character words are the keys; longer words name keys
        // that type no character.
        std::size_t start = 0;
        while (start <= hint.size()) {
            // For ". ," the first word ends at 1. The second search finds no space, so min ends
            // that word at the size, 3, and the next start, 4, stops the loop.
            const std::size_t end = std::min(hint.find(' ', start), hint.size());
            // The cast keeps a char above 127 from turning negative before it is compared with ch.
            if (end - start == 1 && static_cast<unsigned char>(hint[start]) == ch)
                return n;
            start = end + 1;
        }
    }
    return -1;
}

} // namespace commands
