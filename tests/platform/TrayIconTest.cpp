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

// Fixture with a menu of two items and an icon that is configured but still inactive; a test turns
// it on with SetActive. The handlers and menu items append their names to calls_, so one list
// shows both what ran and in which order.
class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages are collected as "caption:text", which lets a test compare them without a box
        // waiting for an answer.
        dialogs::SetResponder([this](const dialogs::Message& message) {
            messages_.push_back(message.caption + u':' + message.text);
            return true;
        });
        restore_ = menu_.addAction(QStringLiteral("Restore"));
        preferences_ = menu_.addAction(QStringLiteral("Preferences"));
        // The default item is what a double click on the icon runs.
        menu_.setDefaultAction(restore_);
        QObject::connect(restore_, &QAction::triggered, [this] { calls_ << QStringLiteral("Restore"); });
        QObject::connect(preferences_, &QAction::triggered, [this] { calls_ << QStringLiteral("Preferences"); });

        icon_ = std::make_unique<TTrayIcon>();
        icon_->SetIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
        icon_->SetHint(QStringLiteral("Zerkel"));
        icon_->SetPopupMenu(&menu_);
        icon_->SetOnClick([this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            calls_ << QStringLiteral("Click");
            clickButton_ = button;
            clickPos_ = pos;
        });
    }

    void TearDown() override
    {
        // A right click may have left the menu open. The icon is freed while the menu it points to
        // still exists, and the responder is cleared because it captures this fixture.
        menu_.hide();
        icon_.reset();
        dialogs::SetResponder({});
    }

    // Lets objects freed later go.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A left double click as the notification area reports it.
    bool DoubleClick()
    {
        // The first click arrives as a Trigger of its own, before the DoubleClick. The result is
        // true only if both were delivered.
        return tray::Simulate(*icon_, QSystemTrayIcon::Trigger) && tray::Simulate(*icon_, QSystemTrayIcon::DoubleClick);
    }

    // Declared before icon_, so that it is destroyed after the icon that refers to it.
    QMenu menu_;
    QAction* restore_ = nullptr;
    QAction* preferences_ = nullptr;
    std::unique_ptr<TTrayIcon> icon_;
    QStringList calls_;
    QStringList messages_;
    Qt::MouseButton clickButton_ = Qt::NoButton;
    QPoint clickPos_;
};

TEST_F(TrayIconTest, NoIconExistsUntilActive)
{
    EXPECT_FALSE(icon_->Active());
    EXPECT_EQ(icon_->SystemIcon(), nullptr);
    EXPECT_FALSE(tray::Simulate(*icon_, QSystemTrayIcon::Context)) << "an inactive icon cannot be clicked";
    EXPECT_FALSE(menu_.isVisible());
    EXPECT_TRUE(calls_.isEmpty());
}

TEST_F(TrayIconTest, ActiveShowsTheIconWithPictureAndTooltip)
{
    icon_->SetActive(true);
    ASSERT_TRUE(icon_->Active());
    QSystemTrayIcon* shown = icon_->SystemIcon();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->toolTip(), QStringLiteral("Zerkel"));
    // QIcon has no comparison operator; copies of one icon share the cache key, so equal keys mean
    // the same picture.
    EXPECT_EQ(shown->icon().cacheKey(), icon_->Icon().cacheKey());
    EXPECT_EQ(shown->contextMenu(), &menu_) << "handed on, so that a D-Bus host can list its items";

    // Changes reach the icon while it is shown.
    icon_->SetHint(QStringLiteral("Other|long help"));
    // The same system icon is read again, so the change must reach the existing object and not
    // only the next one created.
    EXPECT_EQ(shown->toolTip(), QStringLiteral("Other"));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    icon_->SetIcon(QIcon(red));
    EXPECT_EQ(shown->icon().cacheKey(), icon_->Icon().cacheKey());
    QMenu other;
    icon_->SetPopupMenu(&other);
    EXPECT_EQ(shown->contextMenu(), &other);
}

TEST_F(TrayIconTest, SettingTheCurrentValueDoesNothing)
{
    icon_->SetActive(true);
    // The guarded pointer turns null when its object is freed, so a replaced icon fails the
    // comparison even if the new one got the old address.
    QPointer<QSystemTrayIcon> first = icon_->SystemIcon();
    icon_->SetActive(true);
    EXPECT_EQ(icon_->SystemIcon(), first.data());

    icon_->SetActive(false);
    icon_->SetActive(false);
    EXPECT_FALSE(icon_->Active());
}

TEST_F(TrayIconTest, InactiveRemovesTheIconAndFreesIt)
{
    icon_->SetActive(true);
    QPointer<QSystemTrayIcon> shown = icon_->SystemIcon();
    icon_->SetActive(false);
    EXPECT_FALSE(icon_->Active());
    EXPECT_EQ(icon_->SystemIcon(), nullptr);
    // The system icon is hidden at once but freed only through a deferred delete, so it must still
    // exist here. FlushDeletes then delivers that event and the pointer turns null.
    ASSERT_FALSE(shown.isNull());
    EXPECT_FALSE(shown->isVisible()) << "taken out of the tray at once";
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());

    // Active again: a new icon with the current settings.
    icon_->SetHint(QStringLiteral("Again"));
    // The hint was changed while no system icon existed; the component keeps it and applies it to
    // the new one.
    icon_->SetActive(true);
    ASSERT_NE(icon_->SystemIcon(), nullptr);
    EXPECT_TRUE(icon_->SystemIcon()->isVisible());
    EXPECT_EQ(icon_->SystemIcon()->toolTip(), QStringLiteral("Again"));
}

TEST_F(TrayIconTest, FreeingTheComponentRemovesTheIcon)
{
    icon_->SetActive(true);
    QPointer<QSystemTrayIcon> shown = icon_->SystemIcon();
    // Freed while still active, with no SetActive(false) before it.
    icon_.reset();
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());
}

TEST_F(TrayIconTest, TooltipIsTheHintBeforeTheFirstBarCutTo63Characters)
{
    const QString sixtyThree(63, u'x');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    // The limit counts UTF-16 units but never splits a character. After 62 letters the two units
    // of the emoji would make 64, so it is dropped whole and 62 remain; after 61 letters they make
    // exactly 63 and it stays. A bar at the very start leaves an empty tooltip.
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
    icon_->SetActive(true);
    QCursor::setPos(321, 123);
    // Read back rather than assumed, since the platform may not put the pointer exactly where it
    // was asked to. Qt's activation signal carries no position, so the handler's point is checked
    // against the cursor.
    const QPoint mouse = QCursor::pos();
    ASSERT_TRUE(tray::Simulate(*icon_, QSystemTrayIcon::Trigger));
    EXPECT_EQ(calls_, QStringList{QStringLiteral("Click")});
    EXPECT_EQ(clickButton_, Qt::LeftButton);
    EXPECT_EQ(clickPos_, mouse);
    EXPECT_FALSE(menu_.isVisible());
}

TEST_F(TrayIconTest, RightClickOpensThePopupMenuAndNotOnClick)
{
    icon_->SetActive(true);
    ASSERT_TRUE(tray::Simulate(*icon_, QSystemTrayIcon::Context));
    EXPECT_TRUE(menu_.isVisible());
    EXPECT_TRUE(calls_.isEmpty());

    // Without a menu a right click does nothing at all.
    menu_.hide();
    // The menu was hidden first, so finding it visible below could only mean that this click
    // opened it.
    icon_->SetPopupMenu(nullptr);
    // Simulate still succeeds: the click is delivered to an active icon, it just has no effect.
    ASSERT_TRUE(tray::Simulate(*icon_, QSystemTrayIcon::Context));
    EXPECT_FALSE(menu_.isVisible());
    EXPECT_TRUE(calls_.isEmpty());
}

TEST_F(TrayIconTest, DoubleClickRunsOnClickThenTheDefaultItem)
{
    icon_->SetActive(true);
    ASSERT_TRUE(DoubleClick());
    // OnClick appears once: the second click runs the default item in its place.
    EXPECT_EQ(calls_, (QStringList{QStringLiteral("Click"), QStringLiteral("Restore")}));
}

TEST_F(TrayIconTest, DoubleClickWithoutAnEnabledDefaultItemCallsOnDblClick)
{
    icon_->SetOnDblClick([this] { calls_ << QStringLiteral("DblClick"); });
    icon_->SetActive(true);
    // Four ways for the default item to be unusable; in each the double click must fall back to
    // OnDblClick.
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"default item disabled", [this] { restore_->setEnabled(false); }},
        {"no default item", [this] { menu_.setDefaultAction(nullptr); }},
        {"default item no longer in the menu", [this] { menu_.removeAction(restore_); }},
        {"no menu", [this] { icon_->SetPopupMenu(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the full setup, because the arrangement before it leaves its
        // change behind. The item is put back in the menu before it is made the default again, and
        // the menu is handed back to the icon last.
        restore_->setEnabled(true);
        menu_.insertAction(preferences_, restore_);
        menu_.setDefaultAction(restore_);
        icon_->SetPopupMenu(&menu_);
        c.arrange();
        calls_.clear();
        ASSERT_TRUE(DoubleClick());
        EXPECT_EQ(calls_, (QStringList{QStringLiteral("Click"), QStringLiteral("DblClick")}));
    }

    // Nothing to run at all: only the first click's OnClick.
    icon_->SetOnDblClick({});
    calls_.clear();
    ASSERT_TRUE(DoubleClick());
    EXPECT_EQ(calls_, QStringList{QStringLiteral("Click")});
}

TEST_F(TrayIconTest, HandlerErrorsGoToTheDefaultErrorDisplay)
{
    icon_->SetOnClick([](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { throw CalcError("Click failed"); });
    icon_->SetOnDblClick([] { throw CalcError("Double click failed!"); });
    // Without a default item the double click reaches the second throwing handler.
    menu_.setDefaultAction(nullptr);
    icon_->SetActive(true);
    ASSERT_TRUE(DoubleClick());
    // A full stop is added to a message that lacks end punctuation, while one ending in an
    // exclamation mark stays as it is. The error in the first click does not keep the second from
    // being handled.
    EXPECT_EQ(messages_,
              (QStringList{QStringLiteral("Zerkel:Click failed."), QStringLiteral("Zerkel:Double click failed!")}));
    EXPECT_TRUE(icon_->Active());
}

TEST_F(TrayIconTest, AHandlerMayTurnTheIconOffDuringItsOwnClick)
{
    // The handler runs inside the system icon's own signal. Deleting that object on the spot would
    // pull it away from under the running emission, so it has to survive until the deferred delete
    // is processed.
    icon_->SetOnClick([this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { icon_->SetActive(false); });
    icon_->SetActive(true);
    QPointer<QSystemTrayIcon> shown = icon_->SystemIcon();
    ASSERT_TRUE(tray::Simulate(*icon_, QSystemTrayIcon::Trigger));
    EXPECT_FALSE(icon_->Active());
    FlushDeletes();
    EXPECT_TRUE(shown.isNull());
}

TEST(TrayAvailability, TestsDecideWhetherATrayExists)
{
    tray::OverrideAvailability(true);
    EXPECT_TRUE(TTrayIcon::IsSystemTrayAvailable());
    tray::OverrideAvailability(false);
    EXPECT_FALSE(TTrayIcon::IsSystemTrayAvailable());
    // An empty override hands the question back to Qt. It comes last because the override is
    // shared by the whole process and would otherwise reach later tests.
    tray::OverrideAvailability(std::nullopt);
    EXPECT_EQ(TTrayIcon::IsSystemTrayAvailable(), QSystemTrayIcon::isSystemTrayAvailable());
}

} // namespace
