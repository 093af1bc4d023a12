// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>

#include <xcb/xcb.h>

namespace x11 {

// Tells when a property of one window changes, so that an answer of the window
// manager is waited for, not polled for. Qt reads every event of its own
// connection on a thread of its own, so the watch listens on a connection of
// its own to the same server; the window's events on Qt's connection stay as
// Qt selected them.
class PropertyWatch {
public:
    explicit PropertyWatch(xcb_window_t window);
    ~PropertyWatch();
    PropertyWatch(const PropertyWatch&) = delete;
    PropertyWatch& operator=(const PropertyWatch&) = delete;

    // Waits until a property of the window changes; false when the deadline
    // passes first or there is nothing to wait on.
    bool WaitForChange(const QDeadlineTimer& deadline);

private:
    xcb_connection_t* Own = nullptr;
    bool Watching = false;
};

} // namespace x11
