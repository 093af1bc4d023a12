// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help window goes beside the dialog that asked for it.
#include "platform/ui/Beside.h"

#include <gtest/gtest.h>

namespace {

struct BesideCase {
    const char* what;
    QRect keepClear;
    QSize size;
    QRect screen;
    QPoint expected;
};

const BesideCase kCases[] = {
    {"room on the right", {100, 100, 400, 300}, {600, 500}, {0, 0, 1920, 1080}, {500, 100}},
    {"room on the left only", {1400, 100, 400, 300}, {600, 500}, {0, 0, 1920, 1080}, {800, 100}},
    {"room below only", {100, 100, 1700, 300}, {600, 500}, {0, 0, 1920, 1080}, {100, 400}},
    {"room above only", {100, 600, 1700, 300}, {600, 500}, {0, 0, 1920, 1080}, {100, 100}},
    {"level with it, but kept on the screen", {100, 900, 400, 100}, {600, 500}, {0, 0, 1920, 1080}, {500, 580}},
    {"a second screen to the right", {2000, 100, 400, 300}, {600, 500}, {1920, 0, 1280, 1024}, {2400, 100}},
    // No side has room: the screen's edge where the least of the dialog is
    // covered; here the right (a strip 154 wide) rather than below (all of it).
    {"no room on any side", {122, 147, 374, 117}, {682, 625}, {0, 0, 1024, 768}, {342, 143}},
    {"a window bigger than the screen", {100, 100, 200, 100}, {1200, 900}, {0, 0, 1024, 768}, {0, 0}},
};

TEST(PlaceBeside, GoesWhereItCoversTheLeastOfTheOtherWindow)
{
    for (const BesideCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const QPoint place = PlaceBeside(c.keepClear, c.size, c.screen);
        EXPECT_EQ(place, c.expected);
        const QRect placed(place, c.size);
        if (c.size.width() <= c.screen.width() && c.size.height() <= c.screen.height()) {
            EXPECT_TRUE(c.screen.contains(placed)) << "off the screen";
        }
    }
}

} // namespace
