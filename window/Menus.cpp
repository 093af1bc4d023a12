// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus: the main menu, the context menu and the tray menu.
#include "window/MainUnit.h"

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Help.h"
#include "platform/ui/OpenDialog.h"
#include "settings/Preferen.h"
#include "window/AbUnit.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// A menu item without a shortcut.
constexpr QKeyCombination kNoKey{};

} // namespace

// The caption is translated here, while QT_TR_NOOP at the call sites only marks it for the
// translation tools. The object name stays untranslated. The menu owns the action it returns, so
// callers keep a plain pointer.
QAction* TFormMain::AddMenuItem(QMenu* menu, const char* name, const char* caption, QKeyCombination shortcut,
                                void (TFormMain::*handler)())
{
    QAction* action = menu->addAction(tr(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (shortcut != kNoKey)
        action->setShortcut(QKeySequence(shortcut));
    // The handler is captured by value because this parameter is gone by the time the item is
    // chosen. The guard stops an exception here, as one must not travel back through Qt's signal
    // delivery.
    connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
    return action;
}

// Hands back the menu it was given, so that creating, naming and storing fit in one statement. The
// spoken name is separate from the title because the title carries the mnemonic mark: "&File" is
// drawn, "File" is read aloud.
QMenu* TFormMain::AddMenu(QMenu* menu, const char* name, const char* spokenName)
{
    menu->setObjectName(QString::fromLatin1(name));
    menu->setAccessibleName(tr(spokenName));
    return menu;
}

// Has to run before CreateTrayIcon, which takes PopupForSysTray, and before FormCreate, whose
// LoadSettings changes the check marks of Show1 and Show2.
void TFormMain::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));

    File1 = AddMenu(menuBar()->addMenu(tr("&File")), "File1", QT_TR_NOOP("File"));
    Exit1 = AddMenuItem(File1, "Exit1", QT_TR_NOOP("Exit"), kNoKey, &TFormMain::Exit1Click);

    Edit1 = AddMenu(menuBar()->addMenu(tr("&Edit")), "Edit1", QT_TR_NOOP("Edit"));
    Cut1 = AddMenuItem(Edit1, "Cut1", QT_TR_NOOP("Cut"), Qt::CTRL | Qt::Key_X, &TFormMain::Cut1Click);
    Copy1 = AddMenuItem(Edit1, "Copy1", QT_TR_NOOP("Copy"), Qt::CTRL | Qt::Key_C, &TFormMain::Copy1Click);
    Paste1 = AddMenuItem(Edit1, "Paste1", QT_TR_NOOP("Paste"), Qt::CTRL | Qt::Key_V, &TFormMain::Paste1Click);

    Option1 = AddMenu(menuBar()->addMenu(tr("&Option")), "Option1", QT_TR_NOOP("Option"));
    Preferences1 = AddMenuItem(Option1, "Preferences1", QT_TR_NOOP("Preferences"), Qt::CTRL | Qt::Key_O,
                               &TFormMain::Preferences1Click);
    Option1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Show1 = AddMenuItem(Option1, "Show1", QT_TR_NOOP("Show simple desk"), Qt::CTRL | Qt::Key_S, &TFormMain::Show1Click);
    Show2 = AddMenuItem(Option1, "Show2", QT_TR_NOOP("Show full window"), Qt::CTRL | Qt::Key_F, &TFormMain::Show2Click);
    // Both carry a check mark until the settings say which mode is in force.
    for (QAction* item : {Show1, Show2}) {
        // LoadSettings only clears the mark of the mode not in force, so both must start checked:
        // with ShowFullWindow nonzero it unchecks Show1 and Show2 keeps its mark. A checkable
        // action also flips itself when chosen, which is why Show1Click and Show2Click set both
        // marks again. setChecked does not emit triggered, so no handler runs here.
        item->setCheckable(true);
        item->setChecked(true);
    }

    Help1 = AddMenu(menuBar()->addMenu(tr("&Help")), "Help1", QT_TR_NOOP("Help"));
    Contents1 = AddMenuItem(Help1, "Contents1", QT_TR_NOOP("Contents"), kNoKey, &TFormMain::Contents1Click);
    Help1->addSeparator()->setObjectName(QStringLiteral("N3"));
    About1 = AddMenuItem(Help1, "About1", QT_TR_NOOP("About"), kNoKey, &TFormMain::About1Click);

    MainPopupMenu = AddMenu(new QMenu(this), "MainPopupMenu", QT_TR_NOOP("Pocket and settings"));
    Clearpocket1 =
        AddMenuItem(MainPopupMenu, "Clearpocket1", QT_TR_NOOP("Clear pocket"), kNoKey, &TFormMain::Clearpocket1Click);
    // No shortcut here: Ctrl+O already belongs to Preferences1, and Qt runs neither action when
    // two active ones share a key.
    Preferences2 =
        AddMenuItem(MainPopupMenu, "Preferences2", QT_TR_NOOP("Preferences"), kNoKey, &TFormMain::Preferences2Click);

    PopupForSysTray = AddMenu(new QMenu(this), "PopupForSysTray", QT_TR_NOOP("Zerkel"));
    Restore1 = AddMenuItem(PopupForSysTray, "Restore1", QT_TR_NOOP("Restore"), kNoKey, &TFormMain::Restore1Click);
    PopupForSysTray->setDefaultAction(Restore1); // shown in bold; a double click on the tray icon runs it
    Preferences =
        AddMenuItem(PopupForSysTray, "Preferences", QT_TR_NOOP("Preferences"), kNoKey, &TFormMain::PreferencesClick);
    About2 = AddMenuItem(PopupForSysTray, "About2", QT_TR_NOOP("About"), kNoKey, &TFormMain::About2Click);
    PopupForSysTray->addSeparator()->setObjectName(QStringLiteral("N2"));
    Exit2 = AddMenuItem(PopupForSysTray, "Exit2", QT_TR_NOOP("Exit"), kNoKey, &TFormMain::Exit2Click);
}

// popup returns at once, without waiting for a choice; the chosen item runs later through its
// triggered signal. Accepting the event keeps it from going on to a parent widget.
void TFormMain::contextMenuEvent(QContextMenuEvent* event)
{
    MainPopupMenu->popup(event->globalPos());
    event->accept();
}

void TFormMain::Contents1Click()
{
    help::ShowHelp(QStringLiteral("Zerkel"));
}

// ButtonList is null when its creation failed in FormCreate. The command then does nothing, since
// the target below dereferences it.
void TFormMain::OpenPreferences(bool applyOnOk)
{
    if (!ButtonList)
        return;
    // ApplySettings goes along as a callback, so the dialog can have the window take over new
    // choices without knowing TFormMain.
    const PreferencesTarget target{ShowFullWindow, AlwaysOnTop, ShowIcon, *ButtonList, [this] { ApplySettings(); }};
    ShowPreferences(target, this, applyOnOk);
}

// Only the main menu's command applies the choices when the dialog closes
// with OK; from the context and tray menus only Apply does.
void TFormMain::Preferences1Click()
{
    OpenPreferences(true);
}

void TFormMain::Preferences2Click()
{
    OpenPreferences(false);
}

// The tray menu can be used while a dialog is already open. That dialog is then brought forward
// instead of opening a second one, and the window is restored first so that the dialog does not
// come up over a hidden or minimised window.
void TFormMain::PreferencesClick()
{
    if (QWidget* open = open_dialog::Find()) {
        Restore1Click();
        open_dialog::Raise(open);
        return;
    }
    OpenPreferences(false);
}

void TFormMain::About1Click()
{
    ShowAboutBox(this);
}

// Makes the same check as PreferencesClick, and for any open dialog that Find returns, not just
// the about box.
void TFormMain::About2Click()
{
    if (QWidget* open = open_dialog::Find()) {
        Restore1Click();
        open_dialog::Raise(open);
        return;
    }
    ShowAboutBox(this);
}
