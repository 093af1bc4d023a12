// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a desktop program: start-up and shutdown as the files
// show them, the menus and their shortcuts, the size modes, and where the
// program shows itself in each mode.
#include "common/GuiTest.h"
#include "common/SpoiledSettings.h"

#include "platform/desktop/TaskbarButton.h"
#include "platform/tray/TrayIcon.h"
#include "platform/ui/Help.h"
#include "settings/Preferen.h"
#include "window/AbUnit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The tests compare the stored files byte for byte, so the CRLF line ends and the blank line after
// the header have to match exactly.
const QByteArray kRegHeader = "REGEDIT4\r\n\r\n";
const QByteArray kShowingKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]\r\n";
const QByteArray kPositionKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position]\r\n";

// Each value is written as eight hexadecimal digits padded with zeros, so icon 2 becomes
// dword:00000002. The closing blank line lets another section follow directly.
QByteArray Showing(int full, int onTop, int icon)
{
    return kShowingKey + QStringLiteral("\"ShowFullWindow\"=dword:%1\r\n\"AlwaysOnTop\"=dword:%2\r\n"
                                        "\"ShowIcon\"=dword:%3\r\n\r\n")
                             .arg(full, 8, 16, QChar(u'0'))
                             .arg(onTop, 8, 16, QChar(u'0'))
                             .arg(icon, 8, 16, QChar(u'0'))
                             .toLatin1();
}

// Start-up and shutdown are under test here, so the tests create and destroy the window
// themselves: they write profile files, call CreateForm, act, call DestroyForm and read the files
// back.
class Shell : public GuiTest {
protected:
    void SetUp() override
    {
        // This must be set before GuiTest::SetUp runs; otherwise the window would exist before a
        // test could put its stored settings in place.
        createFormInSetUp = false;
        // Forcing a tray to be present makes the results independent of the desktop the tests run
        // on. It has to be in force before any window is created.
        tray::OverrideAvailability(true);
        GuiTest::SetUp();
    }
    void TearDown() override
    {
        // A test's viewer may hold references to its local variables, which are gone by now, so it
        // is removed before anything else is torn down.
        help::SetViewer({});
        GuiTest::TearDown();
        tray::OverrideAvailability(std::nullopt);
    }

    QAction* Item(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    // The menu bar's height depends on style and font, so it is taken off before sizes are
    // compared with fixed numbers.
    QSize Client() const { return form->size() - QSize(0, form->menuBar()->height()); }
    TTrayIcon* Tray() const { return form->findChild<TTrayIcon*>("TrayIconMain"); }
    bool TaskbarShown() const { return form->findChild<TTaskbarButton*>()->IsShown(); }
};

TEST_F(Shell, FirstStartWritesTheDefaultsAtShutdown)
{
    CreateForm();
    EXPECT_EQ(Client(), QSize(599, 391));
    EXPECT_FALSE(Item("Show1")->isChecked());
    EXPECT_TRUE(Item("Show2")->isChecked());
    EXPECT_FALSE(Tray()->Active());
    EXPECT_TRUE(TaskbarShown());
    // The settings are written when the window is destroyed, so the files can be checked only
    // after this.
    DestroyForm();
    EXPECT_TRUE(TakeMessages().isEmpty());
    const QByteArray registry = ProfileFileBytes("Registry.reg");
    // Only the start of the file is compared, up to the name of the position section, because the
    // place of a new window is up to the desktop.
    EXPECT_TRUE(registry.startsWith(kRegHeader + Showing(1, 0, 0) + kPositionKey)) << registry.toStdString();
    EXPECT_NE(ProfileFileBytes("Buttons.ini"), "<missing>");
}

TEST_F(Shell, StoredSettingsAreAppliedAndSavedBack)
{
    // The corner values are hexadecimal: 64 is 100 and 32 is 50. Mode 0 for the full window asks
    // for the simple desk.
    PutProfileFile("Registry.reg", kRegHeader + Showing(0, 1, 2) + kPositionKey +
                                       "\"LeftCorner\"=dword:00000064\r\n\"TopCorner\"=dword:00000032\r\n\r\n");
    CreateForm();
    EXPECT_EQ(Client(), QSize(205, 242));
    EXPECT_TRUE(Item("Show1")->isChecked());
    EXPECT_FALSE(Item("Show2")->isChecked());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    DestroyForm();
    EXPECT_TRUE(ProfileFileBytes("Registry.reg").startsWith(kRegHeader + Showing(0, 1, 2) + kPositionKey));
}

TEST_F(Shell, AWrongTypedValueIsReportedAndTheRestStillWorks)
{
    // ShowIcon is stored as a quoted string where a dword is expected, and AlwaysOnTop is absent,
    // so both end up at their default 0 while ShowFullWindow keeps the stored 0.
    PutProfileFile("Registry.reg", kRegHeader + kShowingKey +
                                       "\"ShowFullWindow\"=dword:00000000\r\n"
                                       "\"ShowIcon\"=\"2\"\r\n\r\n");
    // The pocket has a file of its own, which must still be read after the settings have failed.
    PutProfileFile("Pocket.ini", "[Pocket]\r\nValue Item0=7\r\nComment Item0=3+4\r\n");
    CreateForm();
    EXPECT_EQ(TakeMessages(), QStringList{"Invalid data type for 'ShowIcon'"});
    EXPECT_EQ(pocket(), QStringList{"7|3+4"});
    Press({"2", "+", "3", "="});
    EXPECT_EQ(display(), "5");
    DestroyForm();
    // What was read before the bad value counts; the bad value is replaced.
    const QByteArray registry = ProfileFileBytes("Registry.reg");
    for (const char* line : {"\"ShowFullWindow\"=dword:00000000\r\n", "\"ShowIcon\"=dword:00000000\r\n",
                             "\"AlwaysOnTop\"=dword:00000000\r\n"})
        EXPECT_TRUE(registry.contains(line)) << registry.toStdString();
    // The newest row is saved as item 0, so the sum 2 + 3 takes the place that 3+4 had.
    EXPECT_TRUE(ProfileFileBytes("Pocket.ini").contains("Value Item0=5"));
}

// The cast to unsigned writes a negative coordinate as its 32-bit pattern, so -1 becomes ffffffff.
// No blank line is added here; a caller that needs one appends it.
QByteArray StoredPosition(int left, int top)
{
    return kPositionKey + QStringLiteral("\"LeftCorner\"=dword:%1\r\n\"TopCorner\"=dword:%2\r\n")
                              .arg(static_cast<uint>(left), 8, 16, QChar(u'0'))
                              .arg(static_cast<uint>(top), 8, 16, QChar(u'0'))
                              .toLatin1();
}

// A bad stored value stops the reading there: what was read before it counts,
// the rest keeps its default, and the window is laid out from exactly that:
// size mode, check marks, stacking and place agree with the fields, and what
// is saved at the end is the same again.
TEST_F(Shell, EachBadValueShowsItsMessageAndKeepsWhatWasReadBeforeIt)
{
    for (const SpoiledValue& c : kSpoiledValues) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.data);
        const WindowSettings& s = kStoredSettings;
        QByteArray stored = kRegHeader + Showing(s.ShowFullWindow, s.AlwaysOnTop, s.ShowIcon) +
                            StoredPosition(kStoredPosition.Left, kStoredPosition.Top) + "\r\n";
        // The search includes the quotes and the equals sign, so a name can match only as a whole.
        // The ASSERT below keeps a failed search, -1, from being used as a position.
        const int at = stored.indexOf(QByteArray("\"") + c.name + "\"=");
        ASSERT_GE(at, 0);
        const int end = stored.indexOf("\r\n", at);
        // The line end found above is not part of the replaced range, so the file stays well
        // formed and only this one value is bad.
        stored.replace(at, end - at, QByteArray("\"") + c.name + "\"=" + c.data);
        PutProfileFile("Registry.reg", stored);
        CreateForm();
        EXPECT_EQ(TakeMessages(), QStringList{c.message});
        EXPECT_EQ(form->windowSettings(), c.fields);
        const bool full = c.fields.ShowFullWindow != 0;
        EXPECT_EQ(Client(), full ? QSize(599, 391) : QSize(205, 242));
        EXPECT_EQ(Item("Show2")->isChecked(), full);
        EXPECT_EQ(Item("Show1")->isChecked(), !full);
        EXPECT_EQ(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.fields.AlwaysOnTop != 0);
        EXPECT_EQ(form->pos(), QPoint(c.at.Left, c.at.Top));
        EXPECT_EQ(Tray()->Active(), c.fields.ShowIcon != 0) << "the tray follows what was read";
        Press({"2", "+", "3", "="});
        EXPECT_EQ(display(), "5");
        DestroyForm();
        // Messages are taken once after the start and again here, so a complaint while saving is
        // not mixed up with the one expected for the bad value.
        EXPECT_EQ(TakeMessages(), QStringList{});
        // The two switches are saved as 0 or 1 whatever non-zero number was read, while ShowIcon
        // is saved as the mode number itself.
        EXPECT_TRUE(
            ProfileFileBytes("Registry.reg")
                .startsWith(kRegHeader +
                            Showing(c.fields.ShowFullWindow != 0, c.fields.AlwaysOnTop != 0, c.fields.ShowIcon) +
                            StoredPosition(c.at.Left, c.at.Top)))
            << ProfileFileBytes("Registry.reg").toStdString();
    }
}

TEST_F(Shell, AnUnwritableProfileReportsEachFileAndSavesWhatItCan)
{
    CreateForm();
    Press({"2", "+", "3", "="});
    // A directory where a file should be cannot be replaced.
    for (const char* file : {"Registry.reg", "Pocket.ini"}) {
        // A file already of this name would make mkdir fail, so it is removed first.
        QFile::remove(ProfilePath(file));
        ASSERT_TRUE(QDir(profile->path()).mkdir(file));
    }
    DestroyForm();
    // The registry file gives one message, for the first value that cannot be set, and not one for
    // each value. Buttons.ini is still written after both failures.
    EXPECT_EQ(TakeMessages(),
              (QStringList{"Failed to set data for 'ShowFullWindow'", "Unable to write to Pocket.ini."}));
    EXPECT_TRUE(ProfileFileBytes("Buttons.ini").contains("[Custom button10]"));
}

TEST_F(Shell, MenusHoldTheirItems)
{
    CreateForm();
    struct Row {
        const char* menu;
        QStringList items; // object names; "-" a separator
    };
    const Row rows[] = {
        {"File1", {"Exit1"}},
        {"Edit1", {"Cut1", "Copy1", "Paste1"}},
        {"Option1", {"Preferences1", "-", "Show1", "Show2"}},
        {"Help1", {"Contents1", "-", "About1"}},
        {"MainPopupMenu", {"Clearpocket1", "Preferences2"}},
        {"PopupForSysTray", {"Restore1", "Preferences", "About2", "-", "Exit2"}},
    };
    for (const Row& row : rows) {
        auto* menu = form->findChild<QMenu*>(QString::fromLatin1(row.menu));
        ASSERT_NE(menu, nullptr) << row.menu;
        QStringList names;
        // Collecting the names in order, separators included, makes a missing, extra or moved item
        // fail, not just an absent one.
        for (QAction* action : menu->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        EXPECT_EQ(names, row.items) << row.menu;
    }
    QStringList titles;
    for (QAction* action : form->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Option", "&Help"}));
    EXPECT_EQ(Item("Preferences1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Item("Show1")->text(), "Show simple desk");
    EXPECT_EQ(Item("Show2")->text(), "Show full window");
    EXPECT_EQ(form->findChild<QMenu*>("PopupForSysTray")->defaultAction(), Item("Restore1"));
}

TEST_F(Shell, ShortcutsSwitchTheSizeAndOpenThePreferences)
{
    CreateForm();
    // The place is kept to show that changing the size and going back leaves the window where it
    // was.
    const QPoint place = form->pos();
    PressKey(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Client(), QSize(205, 242));
    EXPECT_TRUE(Item("Show1")->isChecked());
    EXPECT_FALSE(Item("Show2")->isChecked());
    EXPECT_EQ(display(), "0"); // the keypad saw nothing of it
    PressKey(form.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Client(), QSize(599, 391));
    EXPECT_TRUE(Item("Show2")->isChecked());
    EXPECT_EQ(form->pos(), place);
    EXPECT_EQ(display(), "0");

    // Ctrl+O opens the preferences; OK there applies the choices.
    AnswerNextModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFormForPreferences*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->WindowSizeItems->button(0)->click(); // the simple desk
        dialog->ButtonOk2->click();
    });
    // The answer has to be queued before this key press, because the dialog runs its own event
    // loop and the call returns only after it closes.
    PressKey(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Client(), QSize(205, 242));
    DestroyForm();
    EXPECT_TRUE(ProfileFileBytes("Registry.reg").contains("\"ShowFullWindow\"=dword:00000000"));
}

// OK in a dialog opened from these two menus closes it without applying the choice, unlike the one
// opened with Ctrl+O, so the window keeps its full size.
TEST_F(Shell, ContextAndTrayPreferencesApplyOnlyThroughApply)
{
    CreateForm();
    for (const char* item : {"Preferences2", "Preferences"}) {
        AnswerNextModal([](QWidget* window) {
            auto* dialog = qobject_cast<TFormForPreferences*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->WindowSizeItems->button(0)->click();
            dialog->ButtonOk2->click();
        });
        Item(item)->trigger();
        EXPECT_EQ(Client(), QSize(599, 391)) << item;
    }
}

TEST_F(Shell, HelpAboutAndExitReachTheirHandlers)
{
    CreateForm();
    QString anchor;
    // Returning true tells the caller that the help was shown; the viewer only records the anchor
    // it was asked for.
    help::SetViewer([&](const QString&, const QString& a) {
        anchor = a;
        return true;
    });
    Item("Contents1")->trigger();
    EXPECT_EQ(anchor, "zerkel");
    for (const char* item : {"About1", "About2"}) {
        AnswerNextModal([](QWidget* window) {
            auto* about = qobject_cast<TAboutDlg*>(window);
            ASSERT_NE(about, nullptr);
            EXPECT_EQ(about->windowTitle(), "About");
            about->OKButton->click();
        });
        Item(item)->trigger();
    }
    for (const char* item : {"Exit1", "Exit2"}) {
        // The first Exit hides the window, so it is shown again before the second is tried. The
        // window object itself outlives both.
        form->show();
        Item(item)->trigger();
        EXPECT_FALSE(form->isVisible()) << item;
    }
}

// Where the program shows itself after each event, mode by mode, as the
// real window does it.
TEST_F(Shell, TrayIconAndTaskbarButtonFollowTheMode)
{
    struct Case {
        int mode;
        bool tray;
        bool taskbarShown;          // after the first activation
        bool taskbarWhileMinimized; //
    };
    // Mode 0 uses the taskbar alone, mode 1 the tray alone and mode 2 both. Mode 3 has no tray
    // icon and shows the taskbar button only while the window is minimized.
    for (const Case& c : {Case{0, false, true, true}, Case{1, true, false, false}, Case{2, true, true, true},
                          Case{3, false, false, true}}) {
        SCOPED_TRACE(c.mode);
        PutProfileFile("Registry.reg", kRegHeader + Showing(1, 0, c.mode));
        CreateForm();
        QApplication::setActiveWindow(form.get());
        // The window system may activate the window with a delay, so the test waits for it before
        // looking at the state that follows the first activation.
        QTRY_VERIFY(form->isActiveWindow());
        EXPECT_EQ(Tray()->Active(), c.tray);
        EXPECT_EQ(TaskbarShown(), c.taskbarShown);
        form->showMinimized();
        EXPECT_EQ(Tray()->Active(), c.tray);
        EXPECT_EQ(TaskbarShown(), c.taskbarWhileMinimized);
        form->showNormal();
        EXPECT_EQ(TaskbarShown(), c.taskbarShown);
        if (c.tray) {
            // A right click opens the menu and restores nothing; a left click restores.
            form->showMinimized();
            EXPECT_TRUE(tray::Simulate(*Tray(), QSystemTrayIcon::Context));
            EXPECT_TRUE(form->isMinimized());
            // The context click left the menu open; it is closed so that the left click is tried
            // without a popup in the way.
            form->findChild<QMenu*>("PopupForSysTray")->close();
            EXPECT_TRUE(tray::Simulate(*Tray(), QSystemTrayIcon::Trigger));
            EXPECT_FALSE(form->isMinimized());
            EXPECT_EQ(TaskbarShown(), c.taskbarShown);
        }
        DestroyForm();
    }
}

TEST_F(Shell, ApplyingTaskbarModesBringsTheButtonBack)
{
    // Mode 3 is the one that hides the button while the window is open, so a button that appears
    // can only come from applying mode 2.
    PutProfileFile("Registry.reg", kRegHeader + Showing(1, 0, 3));
    CreateForm();
    QApplication::setActiveWindow(form.get());
    QTRY_VERIFY(form->isActiveWindow());
    EXPECT_FALSE(TaskbarShown());
    AnswerNextModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFormForPreferences*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->ShowIconItems->button(2)->click();
        dialog->ButtonApply->click();
        EXPECT_TRUE(dialog->ButtonCancel->isEnabled());
        // Cancel after Apply just closes the dialog: mode 2 stays in force, as the checks after
        // the trigger show.
        dialog->ButtonCancel->click();
    });
    Item("Preferences2")->trigger();
    EXPECT_TRUE(TaskbarShown());
    EXPECT_TRUE(Tray()->Active());
}

// The tray menu's items as an XEmbed tray's menu runs them, while a dialog
// of the program is open: the commands that would open another dialog bring
// the open one forward instead (an unexpected second dialog fails the test).
TEST_F(Shell, TrayCommandsRaiseTheOpenDialogInsteadOfStackingAnother)
{
    CreateForm();
    // The checks run in a timer inside the dialog's loop. Without this flag the test would pass
    // even if they never ran.
    bool tried = false;
    AnswerNextModal([&](QWidget* window) {
        auto* dialog = qobject_cast<TFormForPreferences*>(window);
        ASSERT_NE(dialog, nullptr);
        // From the dialog's own event loop, as the tray's clicks come.
        QTimer::singleShot(0, dialog, [&, dialog] {
            for (const char* item : {"Preferences", "About2", "Preferences"}) {
                Item(item)->trigger();
                EXPECT_EQ(QApplication::activeModalWidget(), dialog) << item;
            }
            tried = true;
            // Closing the dialog lets the outer trigger return. That happens only after the
            // timer's work, so the captured locals are still alive while it runs.
            dialog->ButtonCancel->click();
        });
    });
    Item("Preferences")->trigger();
    EXPECT_TRUE(tried);
}

} // namespace
