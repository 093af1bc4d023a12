// SPDX-License-Identifier: GPL-3.0-or-later
// The tray menu as a D-Bus notification area reads and runs it, called as the
// host calls it (the bus itself is exercised by the desktop tray tests).
#include "platform/tray/DBusMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDBusConnection>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The properties are read straight from single actions, with no menu or exporter, so each rule of
// the mapping is checked on its own.
TEST(DBusMenu, ItemPropertiesAsTheProtocolWritesThem)
{
    struct Case {
        const char* text;
        const char* label;
    };
    // The toolkit's mnemonic "&" becomes "_", a literal "&&" one "&", and a
    // literal "_" is doubled.
    const Case labels[] = {
        {"&Restore", "_Restore"},    {"Save && Quit", "Save & Quit"}, {"snake_case", "snake__case"},
        {"E&xit_now", "E_xit__now"}, {"trailing &", "trailing _"},
    };
    for (const Case& c : labels) {
        QAction action(QString::fromUtf8(c.text));
        const QVariantMap properties = TDBusMenu::PropertiesOf(&action);
        EXPECT_EQ(properties.value(QStringLiteral("label")).toString().toStdString(), c.label) << c.text;
        // Defaults are left out.
        EXPECT_FALSE(properties.contains(QStringLiteral("enabled"))) << c.text;
        EXPECT_FALSE(properties.contains(QStringLiteral("visible"))) << c.text;
        EXPECT_FALSE(properties.contains(QStringLiteral("type"))) << c.text;
    }

    QAction separator;
    separator.setSeparator(true);
    EXPECT_EQ(TDBusMenu::PropertiesOf(&separator).value(QStringLiteral("type")).toString(),
              QStringLiteral("separator"));
    // A separator is told by its type alone. TopLevel() below relies on that type to tell it from
    // an item.
    EXPECT_FALSE(TDBusMenu::PropertiesOf(&separator).contains(QStringLiteral("label")));

    QAction off(QStringLiteral("Off"));
    off.setEnabled(false);
    off.setVisible(false);
    const QVariantMap offProperties = TDBusMenu::PropertiesOf(&off);
    // Compared as a QVariant because toBool() would also give false for a property that was left
    // out.
    EXPECT_EQ(offProperties.value(QStringLiteral("enabled")), QVariant(false));
    EXPECT_EQ(offProperties.value(QStringLiteral("visible")), QVariant(false));

    QAction check(QStringLiteral("Check"));
    check.setCheckable(true);
    check.setChecked(true);
    EXPECT_EQ(TDBusMenu::PropertiesOf(&check).value(QStringLiteral("toggle-type")).toString(),
              QStringLiteral("checkmark"));
    EXPECT_EQ(TDBusMenu::PropertiesOf(&check).value(QStringLiteral("toggle-state")).toInt(), 1);
    // An action group is exclusive unless told otherwise, and that is what turns a checkable
    // action from a checkmark into a radio item.
    QActionGroup group(nullptr);
    QAction radio(QStringLiteral("Radio"));
    radio.setCheckable(true);
    group.addAction(&radio);
    EXPECT_EQ(TDBusMenu::PropertiesOf(&radio).value(QStringLiteral("toggle-type")).toString(), QStringLiteral("radio"));
    EXPECT_EQ(TDBusMenu::PropertiesOf(&radio).value(QStringLiteral("toggle-state")).toInt(), 0);
}

// Holds a menu of four top-level entries, one of them a submenu, and calls the exporter's methods
// directly in place of a host. The triggered actions note their names in calls_, so a test can see
// which ran and when.
class DBusMenuHost : public ::testing::Test {
protected:
    // The exporter is built with the fixture, before this runs, so it gets an empty menu and has
    // to pick up the entries added here.
    void SetUp() override
    {
        restore_ = menu_.addAction(QStringLiteral("&Restore"));
        menu_.addSeparator();
        more_ = menu_.addMenu(QStringLiteral("More"));
        inner_ = more_->addAction(QStringLiteral("Inner"));
        exit_ = menu_.addAction(QStringLiteral("E&xit"));
        QObject::connect(restore_, &QAction::triggered, [this] { calls_ << QStringLiteral("Restore"); });
        QObject::connect(inner_, &QAction::triggered, [this] { calls_ << QStringLiteral("Inner"); });
        QObject::connect(exit_, &QAction::triggered, [this] { calls_ << QStringLiteral("Exit"); });
    }

    // The top level as the host lists it: (id, label or "-").
    QList<std::pair<int, QString>> TopLevel()
    {
        dbus_tray::MenuLayout layout;
        // Parent 0 is the root of the menu, depth 1 takes its direct children only, and the empty
        // list asks for all properties.
        exporter_.GetLayout(0, 1, {}, layout);
        QList<std::pair<int, QString>> items;
        for (const dbus_tray::MenuLayout& child : layout.Children) {
            const bool separator = child.Properties.value(QStringLiteral("type")) == QStringLiteral("separator");
            items.append({child.Id, separator ? QStringLiteral("-")
                                              : child.Properties.value(QStringLiteral("label")).toString()});
        }
        return items;
    }

    // The label is looked up as the protocol writes it, "E_xit" and not "E&xit". Only the top
    // level is searched, so "Inner" is not found; a label that is not there gives -1.
    int IdOf(const QString& label)
    {
        for (const auto& [id, text] : TopLevel())
            if (text == label)
                return id;
        return -1;
    }

    QMenu menu_;
    QAction* restore_ = nullptr;
    QMenu* more_ = nullptr;
    QAction* inner_ = nullptr;
    QAction* exit_ = nullptr;
    QStringList calls_;
    // No connection of this name has been opened, so nothing reaches a real bus. Declared after
    // menu_, the exporter is destroyed first and its pointer to the menu stays valid throughout
    // its life.
    TDBusMenu exporter_{&menu_, QDBusConnection(QStringLiteral("none"))};
};

TEST_F(DBusMenuHost, LayoutKeepsItsIdsAndGoesAsDeepAsAsked)
{
    const auto first = TopLevel();
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[0].second, QStringLiteral("_Restore"));
    EXPECT_EQ(first[1].second, QStringLiteral("-"));
    EXPECT_EQ(first[2].second, QStringLiteral("More"));
    EXPECT_EQ(first[3].second, QStringLiteral("E_xit"));
    // A host sends clicks by id, so ids that changed between two reads would make it run the wrong
    // item.
    EXPECT_EQ(TopLevel(), first) << "the same items keep their ids";

    dbus_tray::MenuLayout shallow;
    exporter_.GetLayout(0, 1, {}, shallow);
    EXPECT_TRUE(shallow.Children[2].Children.isEmpty()) << "depth 1 stops at the top level";
    dbus_tray::MenuLayout whole;
    // Depth -1 has no limit, so the submenu's own entry comes along.
    exporter_.GetLayout(0, -1, {}, whole);
    ASSERT_EQ(whole.Children[2].Children.size(), 1);
    EXPECT_EQ(whole.Children[2].Children[0].Properties.value(QStringLiteral("label")).toString(),
              QStringLiteral("Inner"));
    EXPECT_EQ(whole.Children[2].Properties.value(QStringLiteral("children-display")).toString(),
              QStringLiteral("submenu"));

    // Only the properties asked for.
    dbus_tray::MenuLayout labelsOnly;
    // Child 0 is a plain item and loses its label, which was not asked for; child 1 is the
    // separator and keeps its type.
    exporter_.GetLayout(0, 1, {QStringLiteral("type")}, labelsOnly);
    EXPECT_FALSE(labelsOnly.Children[0].Properties.contains(QStringLiteral("label")));
    EXPECT_TRUE(labelsOnly.Children[1].Properties.contains(QStringLiteral("type")));
}

TEST_F(DBusMenuHost, ClickedRunsTheItemAfterTheAnswer)
{
    const int exitId = IdOf(QStringLiteral("E_xit"));
    // IdOf() gives -1 for a missing label and 0 is the root, so a real item's id is above 0.
    ASSERT_GT(exitId, 0);
    // Event() has to return before the action runs. The test has not entered the event loop yet,
    // so calls_ must still be empty on the next line; the wait after it lets the click through.
    exporter_.Event(exitId, QStringLiteral("clicked"), QDBusVariant(0), 0);
    EXPECT_TRUE(calls_.isEmpty()) << "the host gets its answer first";
    QTRY_COMPARE_WITH_TIMEOUT(calls_, QStringList{QStringLiteral("Exit")}, 2000);

    // A disabled item, a submenu's own entry and an unknown id do nothing;
    // the group call names the unknown one.
    calls_.clear();
    restore_->setEnabled(false);
    const int restoreId = IdOf(QStringLiteral("_Restore"));
    // Only the id that no item has is reported. The disabled item and the submenu are known, so
    // their clicks are dropped without an error.
    const QList<int> errors =
        exporter_.EventGroup({{restoreId, QStringLiteral("clicked"), QDBusVariant(0), 0},
                              {IdOf(QStringLiteral("More")), QStringLiteral("clicked"), QDBusVariant(0), 0},
                              {9999, QStringLiteral("clicked"), QDBusVariant(0), 0}});
    EXPECT_EQ(errors, QList<int>{9999});
    // Clicks run late, so an empty list right after the call would prove nothing; the wait gives a
    // wrongly accepted click time to show.
    QTest::qWait(50);
    EXPECT_TRUE(calls_.isEmpty());
    EXPECT_EQ(exporter_.GetProperty(restoreId, QStringLiteral("enabled")).variant(), QVariant(false));
}

TEST_F(DBusMenuHost, ChangesToTheMenuTellTheHostOnce)
{
    QSignalSpy updates(&exporter_, &TDBusMenu::LayoutUpdated);
    dbus_tray::MenuLayout before;
    // The revision is taken before the changes, to be compared with the one that comes with the
    // new layout.
    const uint revision = exporter_.GetLayout(0, 1, {}, before);
    menu_.addAction(QStringLiteral("New"));
    restore_->setText(QStringLiteral("Back"));
    // Both changes are made before the event loop runs again, so one update has to cover the added
    // item and the new text.
    QTRY_COMPARE_WITH_TIMEOUT(updates.count(), 1, 2000);
    // The wait above ends at the first update; this one leaves time for a second, unwanted one to
    // arrive.
    QTest::qWait(20);
    EXPECT_EQ(updates.count(), 1) << "changes made together make one update";
    dbus_tray::MenuLayout after;
    // The revision must rise with a change, as it is how a host tells a new layout from the one it
    // holds.
    EXPECT_GT(exporter_.GetLayout(0, 1, {}, after), revision);
    EXPECT_EQ(after.Children.size(), before.Children.size() + 1);
    // The new item went to the end, so child 0 is still the renamed one.
    EXPECT_EQ(after.Children[0].Properties.value(QStringLiteral("label")).toString(), QStringLiteral("Back"));
}

} // namespace
