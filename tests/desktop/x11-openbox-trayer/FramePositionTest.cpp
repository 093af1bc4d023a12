// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame put and read where asked, whenever it is asked.
#include "desktop/x11-openbox-trayer/XTools.h"
#include "platform/desktop/WindowPlacement.h"

#include <string>
#include <tuple>

namespace {

// When the move is asked, relative to the window's life.
enum class MoveMoment { BeforeCreated, CreatedNotShown, RightAfterShow, Framed, WhileHidden, WhileIconic };

// A window given a position before it is created asks the window manager to
// place its frame there (north-west gravity); one left for the window manager
// to place gets static gravity. Moves later on mean the same for both.
enum class FirstPlacement { ByProgram, ByWindowManager };

class FramePositionTest : public WindowManagerTest,
                          public ::testing::WithParamInterface<std::tuple<FirstPlacement, MoveMoment>> {};

TEST_P(FramePositionTest, PutsTheFramesCornerWhereAsked)
{
    const auto [first, moment] = GetParam();
    if (first == FirstPlacement::ByProgram)
        placement::MoveFrameTo(window.get(), QPoint(40, 30));
    const QPoint target(137, 91);
    switch (moment) {
    case MoveMoment::BeforeCreated:
        placement::MoveFrameTo(window.get(), target);
        EXPECT_EQ(placement::FrameTopLeft(window.get()), target) << "before showing";
        ShowAndWait();
        break;
    case MoveMoment::CreatedNotShown:
        window->winId();
        placement::MoveFrameTo(window.get(), target);
        EXPECT_EQ(placement::FrameTopLeft(window.get()), target) << "before showing";
        ShowAndWait();
        break;
    case MoveMoment::RightAfterShow:
        window->show();
        placement::MoveFrameTo(window.get(), target);
        ShowAndWait();
        break;
    case MoveMoment::Framed:
        ShowAndWait();
        placement::MoveFrameTo(window.get(), target);
        break;
    case MoveMoment::WhileHidden:
        ShowAndWait();
        HideAndWait();
        placement::MoveFrameTo(window.get(), target);
        EXPECT_EQ(placement::FrameTopLeft(window.get()), target) << "before showing";
        ShowAndWait();
        break;
    case MoveMoment::WhileIconic:
        ShowAndWait();
        placement::Iconify(window.get());
        ASSERT_TRUE(Eventually([&] { return WmState(id()) == QStringLiteral("Iconic"); }));
        placement::MoveFrameTo(window.get(), target);
        QTest::qWait(kQuietMs);
        placement::Restore(window.get());
        ASSERT_TRUE(Eventually([&] { return IsFramed(id()); }));
        break;
    }
    EXPECT_TRUE(Eventually([&] { return OuterTopLeft(id()) == target; }))
        << "the frame is at " << OuterTopLeft(id()).x() << "," << OuterTopLeft(id()).y();
    QTest::qWait(kQuietMs);
    EXPECT_EQ(OuterTopLeft(id()), target);
    EXPECT_EQ(placement::FrameTopLeft(window.get()), target);

    // Closed, as at the end of the run, it still tells where it was.
    HideAndWait();
    QTest::qWait(kQuietMs);
    EXPECT_EQ(placement::FrameTopLeft(window.get()), target) << "after hiding";
}

std::string MomentName(const ::testing::TestParamInfo<FramePositionTest::ParamType>& info)
{
    static const char* const firsts[] = {"PlacedByProgram", "PlacedByWindowManager"};
    static const char* const moments[] = {"BeforeCreated", "CreatedNotShown", "RightAfterShow",
                                          "Framed",        "WhileHidden",     "WhileIconic"};
    return std::string(firsts[static_cast<int>(std::get<0>(info.param))]) + "_MovedThen" +
           moments[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Moments, FramePositionTest,
                         ::testing::Combine(::testing::Values(FirstPlacement::ByProgram,
                                                              FirstPlacement::ByWindowManager),
                                            ::testing::Values(MoveMoment::BeforeCreated, MoveMoment::CreatedNotShown,
                                                              MoveMoment::RightAfterShow, MoveMoment::Framed,
                                                              MoveMoment::WhileHidden, MoveMoment::WhileIconic)),
                         MomentName);

TEST_F(WindowManagerTest, FrameCornerIsReadWhereTheWindowManagerPutIt)
{
    ShowAndWait();
    const QPoint before = OuterTopLeft(id());
    // Moved by someone else: the user dragging it, here xdotool.
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), QString::number(id()), QStringLiteral("250"), QStringLiteral("140")});
    ASSERT_TRUE(Eventually([&] { return OuterTopLeft(id()) != before; }));
    QTest::qWait(kQuietMs);
    const QPoint shown = OuterTopLeft(id());
    EXPECT_EQ(placement::FrameTopLeft(window.get()), shown);

    // Minimised, the corner read is where the window comes back.
    placement::Iconify(window.get());
    ASSERT_TRUE(Eventually([&] { return WmState(id()) == QStringLiteral("Iconic"); }));
    EXPECT_EQ(placement::FrameTopLeft(window.get()), shown);
    placement::Restore(window.get());
    EXPECT_TRUE(Eventually([&] { return IsFramed(id()) && OuterTopLeft(id()) == shown; }));
    EXPECT_EQ(placement::FrameTopLeft(window.get()), shown);
}

} // namespace
