// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/TaskbarButton.h"

#include "platform/desktop/X11.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {
constexpr const char* kSkipTaskbar = "_NET_WM_STATE_SKIP_TASKBAR";
}

TTaskbarButton::TTaskbarButton(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
    WatchNativeWindow();
}

void TTaskbarButton::Show()
{
    SetShown(true);
}

void TTaskbarButton::Hide()
{
    SetShown(false);
}

void TTaskbarButton::SetShown(bool value)
{
    shown_ = value;
    Apply();
}

void TTaskbarButton::Apply()
{
    const WId id = x11::NativeId(window_);
    if (!id)
        return; // not created yet: applied when it is first shown
    if (window_->isVisible())
        x11::RequestNetWmState(id, kSkipTaskbar, !shown_);
    else
        x11::WriteNetWmState(id, kSkipTaskbar, !shown_);
}

void TTaskbarButton::WatchNativeWindow()
{
    QWindow* handle = window_->windowHandle();
    if (handle == nativeWindow_)
        return;
    if (nativeWindow_)
        nativeWindow_->removeEventFilter(this);
    nativeWindow_ = handle;
    if (handle)
        handle->installEventFilter(this);
}

bool TTaskbarButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
        // The window is about to be mapped: the window manager reads the state
        // from the window when it takes the window on. Qt adds its own states
        // to what it finds there and keeps ours.
        WatchNativeWindow();
        if (const WId id = x11::NativeId(window_))
            x11::WriteNetWmState(id, kSkipTaskbar, !shown_);
        confirmOnExpose_ = true;
    } else if (watched == nativeWindow_ && event->type() == QEvent::Expose && confirmOnExpose_ &&
               nativeWindow_->isExposed()) {
        // A window manager still letting go of the window from its last
        // showing may have erased the property after we wrote it; now that it
        // manages the window again, tell it directly.
        confirmOnExpose_ = false;
        if (const WId id = x11::NativeId(window_))
            x11::RequestNetWmState(id, kSkipTaskbar, !shown_);
    }
    return QObject::eventFilter(watched, event);
}
