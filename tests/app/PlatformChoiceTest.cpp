// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlatformChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using platform_choice::PlatformFor;
using platform_choice::PlatformRequest;

TEST(PlatformChoice, XWhereThereIsADisplayUnlessTheUserChose)
{
    struct Case {
        const char* user;
        const char* display;
        std::optional<std::string_view> chosen;
    };
    const Case cases[] = {
        {nullptr, ":0", "xcb;wayland"},   {"", ":1", "xcb;wayland"}, // an empty choice is none, for the toolkit too
        {"wayland", ":0", std::nullopt},  {"offscreen", ":0", std::nullopt}, {"xcb", nullptr, std::nullopt},
        {nullptr, nullptr, std::nullopt}, // only Wayland, or nothing: the toolkit decides
        {nullptr, "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformFor(c.user, c.display), c.chosen)
            << "QT_QPA_PLATFORM " << (c.user ? c.user : "unset") << ", DISPLAY " << (c.display ? c.display : "unset");
}

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The request lasts until the toolkit has started: programs the calculator
// starts later choose their platform themselves.
TEST(PlatformChoice, TheRequestIsWithdrawnAfterTheStart)
{
    const ScopedVariable display("DISPLAY", ":7");
    const ScopedVariable platform("QT_QPA_PLATFORM", nullptr);
    PlatformRequest request;
    EXPECT_EQ(Variable("QT_QPA_PLATFORM"), "xcb;wayland");
    request.Withdraw();
    EXPECT_EQ(Variable("QT_QPA_PLATFORM"), std::nullopt);
}

TEST(PlatformChoice, TheUsersPlatformIsLeftAsItIs)
{
    const ScopedVariable display("DISPLAY", ":7");
    const ScopedVariable platform("QT_QPA_PLATFORM", "wayland");
    {
        PlatformRequest request;
        EXPECT_EQ(Variable("QT_QPA_PLATFORM"), "wayland");
    }
    EXPECT_EQ(Variable("QT_QPA_PLATFORM"), "wayland");
}

} // namespace
