// The main window's menus.
#include "engine/MainUnit.h"

#include "platform/ErrorGuard.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

// The menu bar and its Edit menu belong to the window, and the popup menu is made its child, so
// the window frees them all.
void TFormMain::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The object name is what code can look the action up by, and the handler runs inside
    // RunGuarded for a click and a shortcut alike.
    const auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                            void (TFormMain::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
        return action;
    };
    Cut1 = add(Edit1, "Cut1", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), &TFormMain::Cut1Click);
    Copy1 = add(Edit1, "Copy1", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TFormMain::Copy1Click);
    Paste1 = add(Edit1, "Paste1", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &TFormMain::Paste1Click);

    MainPopupMenu = new QMenu(this);
    MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
    // An empty QKeySequence gives the action no shortcut.
    Clearpocket1 = add(MainPopupMenu, "Clearpocket1", "Clear pocket", QKeySequence(), &TFormMain::Clearpocket1Click);
}

void TFormMain::contextMenuEvent(QContextMenuEvent* event)
{
    // popup() returns at once, unlike exec(), so the handler ends while the menu is still open.
    MainPopupMenu->popup(event->globalPos());
    event->accept();
}
