// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef ZERKEL_HAVE_XCB

#include "platform/desktop/X11PropertyWatch.h"

#include <cerrno>
#include <cstdlib>

#include <poll.h>

namespace x11 {

PropertyWatch::PropertyWatch(xcb_window_t window)
{
    // Qt's connection has no display name to offer; the environment's is the
    // one Qt used unless it was told another, and then the window is not
    // found on this server and there is no watch.
    Own = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Own))
        return;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Answered before the caller looks at the properties: a change after
    // that look is then sure to arrive here.
    xcb_generic_error_t* error =
        xcb_request_check(Own, xcb_change_window_attributes_checked(Own, window, XCB_CW_EVENT_MASK, &mask));
    Watching = !error;
    std::free(error);
}

PropertyWatch::~PropertyWatch()
{
    xcb_disconnect(Own);
}

bool PropertyWatch::WaitForChange(const QDeadlineTimer& deadline)
{
    if (!Watching)
        return false;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(Own)) {
            const bool changed = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
            std::free(event);
            if (changed)
                return true;
        }
        if (xcb_connection_has_error(Own))
            return false;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        pollfd fd{xcb_get_file_descriptor(Own), POLLIN, 0};
        const int ready = ::poll(&fd, 1, static_cast<int>(left));
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace x11

#endif // ZERKEL_HAVE_XCB
