// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon component through its test seam: the notification area's
// clicks are simulated, the icon handed to the notification area is read back.
#include "platform/tray/TrayIcon.h"
#include "platform/CalcError.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs::SetResponder([this](const dialogs::Message& message) {
            messages.push_back(message.caption + u':' + message.text);
            return true;
        });
        restore = menu.addAction(QStringLiteral("Restore"));
        preferences = menu.addAction(QStringLiteral("Preferences"));
        menu.setDefaultAction(restore);
        QObject::connect(restore, &QAction::triggered, [this] { calls << QStringLiteral("Restore"); });
        QObject::connect(preferences, &QAction::triggered, [this] { calls << QStringLiteral("Preferences"); });

        icon = std::make_unique<TTrayIcon>();
        icon->SetIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
        icon->SetHint(QStringLiteral("Zerkel"));
        icon->SetPopupMenu(&menu);
        icon->SetOnClick([this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            calls << QStringLiteral("Click");
            clickButton = button;
            clickPos = pos;
        });
    }

    void TearDown() override
    {
        menu.hide();
        icon.reset();
        dialogs::SetResponder({});
    }

    // Lets objects freed later go.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A left double click as the notification area reports it.
    bool DoubleClick()
    {
        return tray::Simulate(*icon, QSystemTrayIcon::Trigger) && tray::Simulate(*icon, QSystemTrayIcon::DoubleClick);
    }

    QMenu menu;
    QAction* restore = nullptr;
    QAction* preferences = nullptr;
    std::unique_ptr<TTrayIcon> icon;
    QStringList calls;
    QStringList messages;
    Qt::MouseButton clickButton = Qt::NoButton;
    QPoint clickPos;
};

TEST_F(TrayIconTest, NoIconExistsUntilActive)
{
    EXPECT_FALSE(icon->Active());
    EXPECT_EQ(icon->SystemIcon(), nullptr);
    EXPECT_FALSE(tray::Simulate(*icon, QSystemTrayIcon::Context)) << "an inactive icon cannot be clicked";
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(TrayIconTest, ActiveShowsTheIconWithPictureAndTooltip)
{
    icon->SetActive(true);
    ASSERT_TRUE(icon->Active());
    QSystemTrayIcon* shown = icon->SystemIcon();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->toolTip(), QStringLiteral("Zerkel"));
    EXPECT_EQ(shown->icon().cacheKey(), icon->Icon().cacheKey());
    EXPECT_EQ(shown->contextMenu(), &menu) << "handed on, so that a D-Bus host can list its items";

    // Changes reach the icon while it is shown.
    icon->SetHint(QStringLiteral("Other|long help"));
    EXPECT_EQ(shown->toolTip(), QStringLiteral("Other"));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    icon->SetIcon(QIcon(red));
    EXPECT_EQ(shown->icon().cacheKey(), icon->Icon().cacheKey());
    QMenu other;
    icon->SetPopupMenu(&other);
    EXPECT_EQ(shown->contextMenu(), &other);
}

TEST_F(TrayIconTest, SettingTheCurrentValueDoesNothing)
{
    icon->SetActive(true);
    QPointer<QSystemTrayIcon> first = icon->SystemIcon();
    icon->SetActive(true);
    EXPECT_EQ(icon->SystemIcon(), first.data());

    icon->SetActive(false);
    icon->SetActive(false);
    EXPECT_FALSE(icon->Active());
}

TEST_F(TrayIconTest, InactiveRemovesTheIconAndFreesIt)
{
    icon->SetActive(true);
    QPointer<QSystemTrayIcon> shown = icon->SystemIcon();
    icon->SetActive(false);
    EXPECT_FALSE(icon->Active());
    EXPECT_EQ(icon->SystemIcon(), nullptr);
    ASSERT_FALSE(shown.isNull());
    EXPECT_FALSE(shown->isVisible()) << "taken out of the tray at once";
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());

    // Active again: a new icon with the current settings.
    icon->SetHint(QStringLiteral("Again"));
    icon->SetActive(true);
    ASSERT_NE(icon->SystemIcon(), nullptr);
    EXPECT_TRUE(icon->SystemIcon()->isVisible());
    EXPECT_EQ(icon->SystemIcon()->toolTip(), QStringLiteral("Again"));
}

TEST_F(TrayIconTest, FreeingTheComponentRemovesTheIcon)
{
    icon->SetActive(true);
    QPointer<QSystemTrayIcon> shown = icon->SystemIcon();
    icon.reset();
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());
}

TEST_F(TrayIconTest, TooltipIsTheHintBeforeTheFirstBarCutTo63Characters)
{
    const QString sixtyThree(63, u'x');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    const struct {
        QString hint;
        QString tooltip;
    } cases[] = {
        {QStringLiteral("Zerkel"), QStringLiteral("Zerkel")},
        {QStringLiteral("Zerkel|the status bar part"), QStringLiteral("Zerkel")},
        {QStringLiteral("a|b|c"), QStringLiteral("a")},
        {QStringLiteral("|only help"), QString()},
        {QString(), QString()},
        {sixtyThree, sixtyThree},
        {sixtyThree + QStringLiteral("yz|more"), sixtyThree},
        {QString(62, u'x') + emoji + QStringLiteral("tail"), QString(62, u'x')},
        {QString(61, u'x') + emoji + QStringLiteral("tail"), QString(61, u'x') + emoji},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTrayIcon::TooltipOf(c.hint), c.tooltip) << c.hint.toStdString();
}

TEST_F(TrayIconTest, LeftClickCallsOnClickWithTheLeftButtonAndTheMousePosition)
{
    icon->SetActive(true);
    QCursor::setPos(321, 123);
    const QPoint mouse = QCursor::pos();
    ASSERT_TRUE(tray::Simulate(*icon, QSystemTrayIcon::Trigger));
    EXPECT_EQ(calls, QStringList{QStringLiteral("Click")});
    EXPECT_EQ(clickButton, Qt::LeftButton);
    EXPECT_EQ(clickPos, mouse);
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(TrayIconTest, RightClickOpensThePopupMenuAndNotOnClick)
{
    icon->SetActive(true);
    ASSERT_TRUE(tray::Simulate(*icon, QSystemTrayIcon::Context));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(calls.isEmpty());

    // Without a menu a right click does nothing at all.
    menu.hide();
    icon->SetPopupMenu(nullptr);
    ASSERT_TRUE(tray::Simulate(*icon, QSystemTrayIcon::Context));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(TrayIconTest, DoubleClickRunsOnClickThenTheDefaultItem)
{
    icon->SetActive(true);
    ASSERT_TRUE(DoubleClick());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Click"), QStringLiteral("Restore")}));
}

TEST_F(TrayIconTest, DoubleClickWithoutAnEnabledDefaultItemCallsOnDblClick)
{
    icon->SetOnDblClick([this] { calls << QStringLiteral("DblClick"); });
    icon->SetActive(true);
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"default item disabled", [this] { restore->setEnabled(false); }},
        {"no default item", [this] { menu.setDefaultAction(nullptr); }},
        {"default item no longer in the menu", [this] { menu.removeAction(restore); }},
        {"no menu", [this] { icon->SetPopupMenu(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restore->setEnabled(true);
        menu.insertAction(preferences, restore);
        menu.setDefaultAction(restore);
        icon->SetPopupMenu(&menu);
        c.arrange();
        calls.clear();
        ASSERT_TRUE(DoubleClick());
        EXPECT_EQ(calls, (QStringList{QStringLiteral("Click"), QStringLiteral("DblClick")}));
    }

    // Nothing to run at all: only the first click's OnClick.
    icon->SetOnDblClick({});
    calls.clear();
    ASSERT_TRUE(DoubleClick());
    EXPECT_EQ(calls, QStringList{QStringLiteral("Click")});
}

TEST_F(TrayIconTest, HandlerErrorsGoToTheDefaultErrorDisplay)
{
    icon->SetOnClick([](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { throw CalcError("Click failed"); });
    icon->SetOnDblClick([] { throw CalcError("Double click failed!"); });
    menu.setDefaultAction(nullptr);
    icon->SetActive(true);
    ASSERT_TRUE(DoubleClick());
    EXPECT_EQ(messages,
              (QStringList{QStringLiteral("Zerkel:Click failed."), QStringLiteral("Zerkel:Double click failed!")}));
    EXPECT_TRUE(icon->Active());
}

TEST_F(TrayIconTest, AHandlerMayTurnTheIconOffDuringItsOwnClick)
{
    icon->SetOnClick([this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { icon->SetActive(false); });
    icon->SetActive(true);
    QPointer<QSystemTrayIcon> shown = icon->SystemIcon();
    ASSERT_TRUE(tray::Simulate(*icon, QSystemTrayIcon::Trigger));
    EXPECT_FALSE(icon->Active());
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());
}

TEST(TrayAvailability, TestsDecideWhetherATrayExists)
{
    tray::OverrideAvailability(true);
    EXPECT_TRUE(TTrayIcon::IsSystemTrayAvailable());
    tray::OverrideAvailability(false);
    EXPECT_FALSE(TTrayIcon::IsSystemTrayAvailable());
    tray::OverrideAvailability(std::nullopt);
    EXPECT_EQ(TTrayIcon::IsSystemTrayAvailable(), QSystemTrayIcon::isSystemTrayAvailable());
}

} // namespace
