// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/WindowPlacement.h"

#include "platform/desktop/X11.h"

#include <QWidget>
#include <QWindow>

namespace placement {

void MoveFrameTo(QWidget* window, QPoint topLeft)
{
    const WId id = x11::NativeId(window);
    if (!id || !x11::Available()) {
        // Not created yet: Qt creates the window asking the window manager to
        // put its frame there.
        window->move(topLeft);
        return;
    }
    // Once created, Qt counts the frame in only after it has learnt it, some
    // time after the window manager framed the window, and places the inside
    // at the point until then. So we tell the server exactly what we mean, in
    // the terms the window was created with.
    if (x11::PositionsFrame(id)) {
        window->windowHandle()->setFramePosition(topLeft);
        // A hidden widget hands its own idea of its place to the native
        // window when shown again; make it the same place.
        if (!window->isVisible())
            window->move(topLeft);
        return;
    }
    // The window manager keeps the inside where it is put: below the frame.
    const QMargins frame = x11::AwaitFrameExtents(id, window->isVisible()).value_or(QMargins());
    const QPoint inside = topLeft + QPoint(frame.left(), frame.top());
    window->setGeometry(QRect(inside, window->size()));
}

QPoint FrameTopLeft(const QWidget* window)
{
    const WId id = x11::NativeId(window);
    if (!id || !x11::Available())
        return window->frameGeometry().topLeft();
    if (!window->isVisible()) {
        // Hidden, Qt has no frame to count; a window whose inside keeps its
        // place gets its frame around that place when shown.
        if (x11::PositionsFrame(id))
            return window->frameGeometry().topLeft();
        const QMargins frame = x11::AwaitFrameExtents(id, false).value_or(QMargins());
        return window->geometry().topLeft() - QPoint(frame.left(), frame.top());
    }
    // While minimised the window manager may still be animating the frame
    // away; Qt keeps the place the window comes back to.
    if (!window->isMinimized()) {
        if (auto inside = x11::InsideTopLeft(id)) {
            const QMargins frame = x11::FrameExtents(id).value_or(QMargins());
            return *inside - QPoint(frame.left(), frame.top());
        }
    }
    return window->frameGeometry().topLeft();
}

std::optional<QSize> OuterSize(QWidget* window)
{
    if (!x11::Available())
        return std::nullopt;
    const WId id = window->winId();
    const std::optional<QMargins> frame = x11::AwaitFrameExtents(id, window->isVisible());
    if (!frame)
        return std::nullopt;
    return window->size().grownBy(*frame);
}

std::optional<QMargins> FrameToCome(const QWidget* window)
{
    return x11::AwaitFrameExtents(x11::NativeId(window), false);
}

void SetStayOnTop(QWidget* window, bool onTop)
{
    if (StaysOnTop(window) == onTop)
        return;
    const Qt::WindowFlags flags = window->windowFlags() ^ Qt::WindowStaysOnTopHint;
    if (QWindow* handle = window->windowHandle()) {
        // QWidget::setWindowFlags would hide the window and show it again;
        // the native window takes the new flag as it stands.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

bool StaysOnTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Iconify(QWidget* window)
{
    window->showMinimized();
}

void Restore(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

bool IsIconic(const QWidget* window)
{
    return window->isMinimized();
}

} // namespace placement
