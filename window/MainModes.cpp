// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's settings applied: size mode, stay-on-top, position, and
// where the program shows itself (taskbar button, tray icon) at each event.
#include "window/ClientSizes.h"
#include "window/MainUnit.h"

#include "platform/desktop/PlatformCapabilities.h"
#include "platform/desktop/TaskbarButton.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/tray/TrayIcon.h"
#include "platform/ui/ErrorGuard.h"
#include "settings/Settings.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QWindowStateChangeEvent>

namespace {

// What a frame and a caption add to the window's size where no window manager
// tells us what its frame is.
constexpr QSize kFrameAllowance(8, 27);

bool IsTrue(std::int32_t flag)
{
    return flag != 0;
}

} // namespace

void TFormMain::SetClientSize(QSize client)
{
    // The keypad keeps its place; what lies beyond the smaller area is out of sight.
    centralWidget()->setFixedSize(client.width(), client.height() - StatusBar1->height());
    layout()->activate();
    adjustSize();
}

void TFormMain::LoadSettings()
{
    WindowPosition position;
    // A bad stored value stops the reading and is reported; the window is
    // still laid out from what was read before it and the defaults for the
    // rest, so that it, its check marks and what is saved at the end agree.
    RunGuarded([&] { ReadWindowSettings(*this, position); });
    if (!IsTrue(ShowFullWindow)) {
        SetClientSize(kSimpleClient);
        Show2->setChecked(false);
    } else {
        // The designed size, settled now so that the window is placed with
        // its final size.
        SetClientSize(kFullClient);
        Show1->setChecked(false);
    }
    // The style first: asking for the frame below, where it is asked for,
    // creates the native window, and one created with its style is framed and
    // stacked as it should be.
    SetStayOnTop(IsTrue(AlwaysOnTop));
    // A window past the screen's edge is moved back by its outer size: the
    // frame this window manager draws is asked for then, before the window is
    // placed, so that it ends at the edge. A window on the screen is placed as
    // it was stored, without waiting for the window manager.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize screenSize = screen->geometry().size();
        if (PastTheScreen(position, screenSize.width(), screenSize.height())) {
            const QSize outer =
                placement::OuterSize(this).value_or(isVisible() ? frameGeometry().size() : size() + kFrameAllowance);
            position =
                ReachablePosition(position, outer.width(), outer.height(), screenSize.width(), screenSize.height());
        }
    }
    MoveFrameTo(QPoint(position.Left, position.Top));
}

void TFormMain::SaveSettings()
{
    std::optional<WindowPosition> position;
    if (const std::optional<QPoint> corner = NormalFramePosition())
        position = WindowPosition{corner->x(), corner->y()};
    WriteWindowSettings(*this, position);
}

void TFormMain::ApplySettings()
{
    ShowWhereTheModeSays(ShellEvent::SettingsApplied);
    if (IsTrue(ShowFullWindow))
        Show2Click();
    else
        Show1Click();
    SetStayOnTop(IsTrue(AlwaysOnTop));
    ApplyCustomButtonCaptions();
}

void TFormMain::Show1Click()
{
    SetClientSize(kSimpleClient);
    Show1->setChecked(true);
    Show2->setChecked(false);
    ShowFullWindow = settings::kFalse;
}

void TFormMain::Show2Click()
{
    SetClientSize(kFullClient);
    Show2->setChecked(true);
    Show1->setChecked(false);
    ShowFullWindow = settings::kTrue;
}

void TFormMain::AppMinimize()
{
    ShowWhereTheModeSays(ShellEvent::AppMinimized);
}

void TFormMain::AppRestore()
{
    ShowWhereTheModeSays(ShellEvent::AppRestored);
}

void TFormMain::TrayIconMainClick()
{
    ShowWhereTheModeSays(ShellEvent::TrayIconClicked);
}

void TFormMain::Restore1Click()
{
    ShowWhereTheModeSays(ShellEvent::TrayMenuRestored);
}

void TFormMain::WindowStateChanged(Qt::WindowStates oldStates)
{
    if (!HooksConnected)
        return;
    const bool wasMinimized = oldStates & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimized)
        RunGuarded([this] { AppMinimize(); });
    else if (!isMinimized() && wasMinimized)
        RunGuarded([this] { AppRestore(); });
}

void TFormMain::CreateTrayIcon()
{
    TrayIconMain = new TTrayIcon(this);
    TrayIconMain->setObjectName(QStringLiteral("TrayIconMain"));
    TrayIconMain->SetHint(tr("Zerkel"));
    // Its picture comes when it is first shown: looking it up in the icon
    // theme reads the theme's folders, which a window without a tray icon
    // need not wait for.
    TrayIconMain->SetPopupMenu(PopupForSysTray);
    TrayIconMain->SetOnClick([this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { TrayIconMainClick(); });
    TaskbarButton = new TTaskbarButton(this);
}

void TFormMain::ShowWhereTheModeSays(ShellEvent event)
{
    ShowTrayIconWhereTheModeSays(event);
    const ShellActions actions = ActionsFor(event, ShowIcon, TTrayIcon::IsSystemTrayAvailable());
    if (actions.TaskbarButton != Change::Keep)
        TaskbarButton->SetShown(actions.TaskbarButton == Change::Show);
    if (actions.ShowMainWindow)
        show();
    if (actions.RestoreApplication && placement::IsIconic(this))
        placement::Restore(this); // its restore event runs AppRestore
}

void TFormMain::ShowTrayIconWhereTheModeSays(ShellEvent event)
{
    const ShellActions actions = ActionsFor(event, ShowIcon, TTrayIcon::IsSystemTrayAvailable());
    if (actions.TrayIcon == Change::Show && !TrayIconHasPicture) {
        // Named after the application: a desktop host then draws the installed
        // theme icon at the size it needs; without one the window's picture.
        TrayIconMain->SetIcon(QIcon::fromTheme(QGuiApplication::desktopFileName(), windowIcon()));
        TrayIconHasPicture = true;
    }
    if (actions.TrayIcon != Change::Keep)
        TrayIconMain->SetActive(actions.TrayIcon == Change::Show);
}

void TFormMain::RemoveTrayIcon()
{
    if (TrayIconMain)
        TrayIconMain->SetActive(false);
}

void TFormMain::SetStayOnTop(bool onTop)
{
    placement::SetStayOnTop(this, onTop);
}

void TFormMain::MoveFrameTo(QPoint corner)
{
    placement::MoveFrameTo(this, corner);
}

std::optional<QPoint> TFormMain::NormalFramePosition() const
{
    // Where the platform cannot tell, what it reports is no place on the
    // screen and would put the window elsewhere at the next start.
    if (!desktop::CurrentCapabilities().ReportsWindowPosition)
        return std::nullopt;
    return placement::FrameTopLeft(this);
}

void TFormMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadRegionalSettings();
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        WindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
}
