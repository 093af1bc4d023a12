// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon docked in a real tray host (trayer) and clicked there.
#include "desktop/x11-openbox-trayer/XTools.h"
#include "platform/tray/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QStyle>

namespace {

// ---- tray icon ----------------------------------------------------------------

class TrayHostTest : public ::testing::Test {
protected:
    // Runs trayer as a separate process, docks a TTrayIcon in it and clicks it through xdotool, so
    // that docking and clicks take the same way as on a desktop. The click handler and the menu's
    // Restore action both append to calls_, which lets a test compare what happened and in which
    // order. The icon is left inactive here, so each test activates it before looking for its
    // window. No tray may exist beforehand, or the icon could dock in a host other than the one
    // started here.
    void SetUp() override
    {
        ASSERT_FALSE(TTrayIcon::IsSystemTrayAvailable()) << "a tray host is already running";
        host_.start(QStringLiteral("trayer"), {});
        ASSERT_TRUE(host_.waitForStarted());
        ASSERT_TRUE(Eventually([] { return TTrayIcon::IsSystemTrayAvailable(); }));

        restore_ = menu_.addAction(QStringLiteral("Restore"));
        menu_.addAction(QStringLiteral("Exit"));
        menu_.setDefaultAction(restore_);
        QObject::connect(restore_, &QAction::triggered, [this] { calls_ << QStringLiteral("Restore"); });
        icon_.SetIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
        icon_.SetHint(QStringLiteral("Zerkel|for the status bar"));
        icon_.SetPopupMenu(&menu_);
        icon_.SetOnClick([this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            calls_ << QStringLiteral("Click");
            clickButton_ = button;
            clickPos_ = pos;
        });
    }

    // Waits for the process to end and then for the tray itself to be gone, because the next SetUp
    // refuses to start while one is still available.
    void TearDown() override
    {
        menu_.hide();
        host_.kill();
        host_.waitForFinished();
        EXPECT_TRUE(Eventually([] { return !TTrayIcon::IsSystemTrayAvailable(); }));
    }

    // The window the tray host shows the icon in.
    static QWidget* IconWindow()
    {
        // Qt shows the icon in a private widget class, so it can only be found by its class name.
        // A hidden widget of that class does not count, and the result is null while no icon is
        // showing.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0 && widget->isVisible())
                return widget;
        return nullptr;
    }

    static bool IsDockedInTrayHost(WId id)
    {
        // Docking puts the icon's window below the host's, possibly several levels down, so the
        // ancestors are asked one by one for their WM_CLASS. The quotes in the search text keep a
        // longer name that merely contains trayer from matching.
        for (WId ancestor : Ancestors(id))
            if (RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(ancestor), QStringLiteral("WM_CLASS")})
                    .contains(QStringLiteral("\"trayer\"")))
                return true;
        return false;
    }

    // Points at the icon, as a person does before clicking, and clicks once
    // the program has seen the pointer arrive: a tray host still laying out
    // its icons may otherwise take the click itself.
    void ClickIcon(const QStringList& click)
    {
        QWidget* iconWindow = IconWindow();
        ASSERT_NE(iconWindow, nullptr);
        // With --window the position counts from the icon's own corner, so 4,4 lands inside the
        // icon wherever the host has put it.
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(iconWindow->winId()),
                 QStringLiteral("4"), QStringLiteral("4")});
        ASSERT_TRUE(Eventually([&] { return iconWindow->underMouse(); }));
        QTest::qWait(kQuietMs);
        // The arguments are appended to the click command: 1 is the left button, 3 the right, and
        // options such as --repeat go before the button.
        RunTool(QStringLiteral("xdotool"), QStringList{QStringLiteral("click")} + click);
    }

    QProcess host_;
    TTrayIcon icon_;
    QMenu menu_;
    // Belongs to menu_, which created it in SetUp.
    QAction* restore_ = nullptr;
    QStringList calls_;
    Qt::MouseButton clickButton_ = Qt::NoButton;
    QPoint clickPos_;
};

TEST_F(TrayHostTest, ActiveDocksTheIconInTheTrayAndInactiveTakesItOut)
{
    QTest::qWait(kQuietMs);
    EXPECT_EQ(IconWindow(), nullptr) << "an inactive icon must not show";

    icon_.SetActive(true);
    ASSERT_TRUE(Eventually([] { return IconWindow() != nullptr; }));
    // Remembered while the icon is docked, since IconWindow gives null once it is inactive and the
    // id is still needed to see that it has left the host.
    const WId iconId = IconWindow()->winId();
    EXPECT_TRUE(Eventually([&] { return IsDockedInTrayHost(iconId) && IsViewable(iconId); }));
    // The hint was set as "Zerkel|for the status bar"; only the part before the bar may appear as
    // the tooltip.
    EXPECT_EQ(icon_.SystemIcon()->toolTip(), QStringLiteral("Zerkel"));

    icon_.SetActive(false);
    EXPECT_TRUE(Eventually([&] { return !IsDockedInTrayHost(iconId); }));
    EXPECT_EQ(IconWindow(), nullptr);
}

TEST_F(TrayHostTest, ClicksOnTheDockedIcon)
{
    icon_.SetActive(true);
    ASSERT_TRUE(Eventually([] {
        return IconWindow() != nullptr && IsDockedInTrayHost(IconWindow()->winId()) &&
               IsViewable(IconWindow()->winId());
    }));
    // Where the tray host put the icon, as the X server has it.
    const QRect iconOnScreen(AbsoluteTopLeft(IconWindow()->winId()), IconWindow()->size());

    ClickIcon({QStringLiteral("1")});
    // Comparing the whole list also fails if one press is reported twice or sets off Restore.
    ASSERT_TRUE(Eventually([&] { return calls_ == QStringList{QStringLiteral("Click")}; }))
        << calls_.join(u',').toStdString();
    EXPECT_EQ(clickButton_, Qt::LeftButton);
    EXPECT_TRUE(iconOnScreen.contains(clickPos_)) << "clicked at " << clickPos_.x() << "," << clickPos_.y()
                                                  << ", the icon is at " << iconOnScreen.x() << "," << iconOnScreen.y();

    calls_.clear();
    ClickIcon({QStringLiteral("3")});
    EXPECT_TRUE(Eventually([&] { return menu_.isVisible(); }));
    // Gives a wrongly reported click time to arrive before the list is expected to be empty: the
    // right button opens the menu and nothing else.
    QTest::qWait(kQuietMs);
    EXPECT_TRUE(calls_.isEmpty()) << calls_.join(u',').toStdString();
    menu_.hide();
    // An open popup menu takes the mouse for itself, so it must be gone before the next click can
    // reach the icon.
    QTest::qWait(kQuietMs);

    calls_.clear();
    ClickIcon({QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
               QStringLiteral("1")});
    EXPECT_TRUE(Eventually([&] { return calls_.size() >= 2; }));
    // The two presses come 80 ms apart and count as a double click. The first is reported as
    // Click, and the second triggers the menu's default action, so it adds Restore instead of
    // another Click.
    EXPECT_EQ(calls_, (QStringList{QStringLiteral("Click"), QStringLiteral("Restore")}));
}

} // namespace
