// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CalcError.h"
#include "engine/Faults.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A marked message reads in English as it always has, whatever its part
// holds, and keeps its source text and parts for the window to translate.
TEST(CalcError, MarkedMessageReadsInEnglishWithItsPartsInPlace)
{
    struct Case {
        std::string part;
        std::string english;
    };
    const Case cases[] = {
        {"2.5", "'2.5' is not a valid floating point value"},
        {"%1%2", "'%1%2' is not a valid floating point value"}, // a part is never read for placeholders
        {"", "'' is not a valid floating point value"},
        {std::string("a\0b", 3), "'" + std::string("a\0b", 3) + "' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        const CalcError error(msg::NotAFloat(c.part));
        EXPECT_EQ(error.Message(), c.english);
        ASSERT_NE(error.Marked(), nullptr);
        EXPECT_STREQ(error.Marked()->Of().text, "'%1' is not a valid floating point value");
        EXPECT_STREQ(error.Marked()->Of().context, "CalcError");
        EXPECT_EQ(error.Marked()->Parts(), std::vector<std::string>{c.part});
    }
    const CalcError overflow(msg::kOverflow);
    EXPECT_EQ(overflow.Message(), "Floating point overflow");
    EXPECT_STREQ(overflow.what(), "Floating point overflow");
    // A text given as it is stays unmarked: it is shown as it stands.
    EXPECT_EQ(CalcError(std::string("As it is")).Marked(), nullptr);
}

} // namespace
