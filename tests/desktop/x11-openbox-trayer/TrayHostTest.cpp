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
    void SetUp() override
    {
        ASSERT_FALSE(TTrayIcon::IsSystemTrayAvailable()) << "a tray host is already running";
        host.start(QStringLiteral("trayer"), {});
        ASSERT_TRUE(host.waitForStarted());
        ASSERT_TRUE(Eventually([] { return TTrayIcon::IsSystemTrayAvailable(); }));

        restore = menu.addAction(QStringLiteral("Restore"));
        menu.addAction(QStringLiteral("Exit"));
        menu.setDefaultAction(restore);
        QObject::connect(restore, &QAction::triggered, [this] { calls << QStringLiteral("Restore"); });
        icon.SetIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
        icon.SetHint(QStringLiteral("Zerkel|for the status bar"));
        icon.SetPopupMenu(&menu);
        icon.SetOnClick([this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            calls << QStringLiteral("Click");
            clickButton = button;
            clickPos = pos;
        });
    }

    void TearDown() override
    {
        menu.hide();
        host.kill();
        host.waitForFinished();
        EXPECT_TRUE(Eventually([] { return !TTrayIcon::IsSystemTrayAvailable(); }));
    }

    // The window the tray host shows the icon in.
    static QWidget* IconWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0 && widget->isVisible())
                return widget;
        return nullptr;
    }

    static bool IsDockedInTrayHost(WId id)
    {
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
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(iconWindow->winId()),
                 QStringLiteral("4"), QStringLiteral("4")});
        ASSERT_TRUE(Eventually([&] { return iconWindow->underMouse(); }));
        QTest::qWait(kQuietMs);
        RunTool(QStringLiteral("xdotool"), QStringList{QStringLiteral("click")} + click);
    }

    QProcess host;
    TTrayIcon icon;
    QMenu menu;
    QAction* restore = nullptr;
    QStringList calls;
    Qt::MouseButton clickButton = Qt::NoButton;
    QPoint clickPos;
};

TEST_F(TrayHostTest, ActiveDocksTheIconInTheTrayAndInactiveTakesItOut)
{
    QTest::qWait(kQuietMs);
    EXPECT_EQ(IconWindow(), nullptr) << "an inactive icon must not show";

    icon.SetActive(true);
    ASSERT_TRUE(Eventually([] { return IconWindow() != nullptr; }));
    const WId iconId = IconWindow()->winId();
    EXPECT_TRUE(Eventually([&] { return IsDockedInTrayHost(iconId) && IsViewable(iconId); }));
    EXPECT_EQ(icon.SystemIcon()->toolTip(), QStringLiteral("Zerkel"));

    icon.SetActive(false);
    EXPECT_TRUE(Eventually([&] { return !IsDockedInTrayHost(iconId); }));
    EXPECT_EQ(IconWindow(), nullptr);
}

TEST_F(TrayHostTest, ClicksOnTheDockedIcon)
{
    icon.SetActive(true);
    ASSERT_TRUE(Eventually([] {
        return IconWindow() != nullptr && IsDockedInTrayHost(IconWindow()->winId()) &&
               IsViewable(IconWindow()->winId());
    }));
    // Where the tray host put the icon, as the X server has it.
    const QRect iconOnScreen(AbsoluteTopLeft(IconWindow()->winId()), IconWindow()->size());

    ClickIcon({QStringLiteral("1")});
    ASSERT_TRUE(Eventually([&] { return calls == QStringList{QStringLiteral("Click")}; }))
        << calls.join(u',').toStdString();
    EXPECT_EQ(clickButton, Qt::LeftButton);
    EXPECT_TRUE(iconOnScreen.contains(clickPos)) << "clicked at " << clickPos.x() << "," << clickPos.y()
                                                 << ", the icon is at " << iconOnScreen.x() << "," << iconOnScreen.y();

    calls.clear();
    ClickIcon({QStringLiteral("3")});
    EXPECT_TRUE(Eventually([&] { return menu.isVisible(); }));
    QTest::qWait(kQuietMs);
    EXPECT_TRUE(calls.isEmpty()) << calls.join(u',').toStdString();
    menu.hide();
    QTest::qWait(kQuietMs);

    calls.clear();
    ClickIcon({QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
               QStringLiteral("1")});
    EXPECT_TRUE(Eventually([&] { return calls.size() >= 2; }));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Click"), QStringLiteral("Restore")}));
}

} // namespace
