// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/X11.h"

#ifdef ZERKEL_HAVE_XCB

#include "platform/desktop/X11PropertyWatch.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace x11 {
namespace {

// How long to wait for the window manager to announce a frame before going on
// without one; it answers at once when it is alive.
constexpr int kFrameExtentsWaitMs = 250;

// _NET_WM_STATE client message actions and the source indication of a
// normal application.
constexpr uint32_t kNetWmStateRemove = 0;
constexpr uint32_t kNetWmStateAdd = 1;
constexpr uint32_t kSourceApplication = 1;

// The most 32-bit values fetched from one property. Entries beyond it are cut off without notice,
// so an atom there would read as absent.
constexpr uint32_t kMaxAtoms = 1024;

// WM_NORMAL_HINTS: 18 CARD32s, the flags first and the window gravity last.
constexpr size_t kSizeHintsFlags = 0;
constexpr size_t kSizeHintsGravity = 17;
constexpr uint32_t kSizeHintsHasGravity = 1u << 9;

// xcb hands out replies allocated with malloc, so they must go back through free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The connection is Qt's own and stays Qt's: it must not be closed here. Null before the
// application object exists and on platforms other than X, which is why the public functions test
// it first.
xcb_connection_t* Connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

// Each new name costs a round trip to the server, later uses only a map lookup. A failed request
// is not cached, so the next call asks again. The map has no lock, so callers belong on one
// thread.
xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    static std::map<std::string, xcb_atom_t> cache;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (atom != XCB_ATOM_NONE)
        cache.emplace(name, atom);
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A missing property, another type and a failed request all give an empty list, so callers cannot
// tell these from a property that is there but empty.
std::vector<uint32_t> ReadList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, kMaxAtoms), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length comes in bytes: 16 bytes are 4 values. xcb packs them as 32 bits each, also on
    // 64-bit machines.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// The message has room for five values, so data must hold no more than that.
void SendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, std::initializer_list<uint32_t> data)
{
    const xcb_window_t root = RootOf(c, window);
    if (root == XCB_WINDOW_NONE)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    // The window manager is the client listening on the root with these masks; that is how the
    // message reaches it though it is sent to the root.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited, so without the flush the message could sit in the output buffer.
    xcb_flush(c);
}

bool WindowManagerSupports(xcb_connection_t* c, xcb_window_t window, const char* feature)
{
    const xcb_window_t root = RootOf(c, window);
    if (root == XCB_WINDOW_NONE)
        return false;
    const auto supported = ReadList(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), Atom(c, feature)) != supported.end();
}

} // namespace

bool Available()
{
    return Connection() != nullptr;
}

bool WindowManagerSupports(const char* feature)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    // There is no window to start from here, so the first screen's root is passed; the root of a
    // root window is itself.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen && WindowManagerSupports(c, screen->root, feature);
}

WId NativeId(const QWidget* window)
{
    // internalWinId, unlike winId, does not create the native window, so asking has no side
    // effect; 0 means not created yet.
    return window ? window->internalWinId() : 0;
}

// For a window that is already mapped: the window manager then owns the property and changes it on
// request. For one not mapped yet use WriteNetWmState.
void RequestNetWmState(WId window, const char* state, bool on)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return;
    SendToRoot(c, static_cast<xcb_window_t>(window), Atom(c, "_NET_WM_STATE"),
               {on ? kNetWmStateAdd : kNetWmStateRemove, Atom(c, state), 0, kSourceApplication, 0});
}

// Edits the property itself, which the window manager reads when it takes the window on. The list
// is read, changed and written back whole, so states set by others survive.
void WriteNetWmState(WId window, const char* state, bool on)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return;
    const auto w = static_cast<xcb_window_t>(window);
    const xcb_atom_t property = Atom(c, "_NET_WM_STATE");
    const xcb_atom_t atom = Atom(c, state);
    auto atoms = ReadList(c, w, property, XCB_ATOM_ATOM);
    const bool present = std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
    // Already as wanted; this also keeps an atom from being listed twice.
    if (present == on)
        return;
    if (on)
        atoms.push_back(atom);
    else
        atoms.erase(std::remove(atoms.begin(), atoms.end(), atom), atoms.end());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()),
                        atoms.data());
    xcb_flush(c);
}

bool HasNetWmState(WId window, const char* state)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return false;
    const auto atoms = ReadList(c, static_cast<xcb_window_t>(window), Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), Atom(c, state)) != atoms.end();
}

std::optional<QMargins> FrameExtents(WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return std::nullopt;
    // left, right, top, bottom
    const auto extents =
        ReadList(c, static_cast<xcb_window_t>(window), Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, so the middle two swap: extents 4, 5, 30, 6 become
    // QMargins(4, 30, 5, 6).
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

// The window manager puts WM_STATE on the windows it manages; the property's type is the same atom
// as its name. Any value counts, iconic as well as normal.
bool IsManaged(WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return false;
    const xcb_atom_t wmState = Atom(c, "WM_STATE");
    return !ReadList(c, static_cast<xcb_window_t>(window), wmState, wmState).empty();
}

// For a shown window, waits until it is managed and has its extents; for one not shown, asks the
// window manager for an estimate. Blocks the caller for up to about kFrameExtentsWaitMs, and gives
// nothing if no answer comes.
std::optional<QMargins> AwaitFrameExtents(WId window, bool shown)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(window);
    const xcb_window_t root = RootOf(c, w);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    // Read once and searched for both features, which saves fetching the list again for each.
    const auto supported = ReadList(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const auto supports = [&](const char* feature) {
        return std::find(supported.begin(), supported.end(), Atom(c, feature)) != supported.end();
    };
    // A window manager that does not announce these would never answer, and each call would spend
    // the whole wait for nothing.
    if (!supports("_NET_FRAME_EXTENTS") || (!shown && !supports("_NET_REQUEST_FRAME_EXTENTS")))
        return std::nullopt;
    const QDeadlineTimer deadline(kFrameExtentsWaitMs);
    // Before anything is asked or read, so that no answer goes by unseen.
    PropertyWatch watch(w);
    if (!shown) {
        // What is there may be stale: a window manager letting go of a window
        // leaves its extents behind, or zeros.
        xcb_delete_property(c, w, Atom(c, "_NET_FRAME_EXTENTS"));
        // Must follow the delete: requests on one connection are handled in order, so the delete
        // cannot wipe out the answer.
        SendToRoot(c, w, Atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0, 0, 0});
    }
    // Looks before it waits, so extents already in place are returned at once.
    do {
        // Extents on a shown window may be left from an earlier showing until it is managed again.
        // A window not shown has no such test to pass, as its old extents were deleted above.
        if (!shown || IsManaged(window)) {
            if (auto extents = FrameExtents(window))
                return extents;
        }
    } while (watch.WaitForChange(deadline));
    return std::nullopt;
}

// Tells whether a requested position means the frame's corner (north-west gravity) or the inside
// of the window.
bool PositionsFrame(WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return false;
    const auto hints = ReadList(c, static_cast<xcb_window_t>(window), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    // Gravity is the 18th value, so a shorter list cannot hold it. Without hints or without the
    // flag the default applies, which is north-west, hence true.
    if (hints.size() <= kSizeHintsGravity || !(hints[kSizeHintsFlags] & kSizeHintsHasGravity))
        return true;
    return hints[kSizeHintsGravity] == XCB_GRAVITY_NORTH_WEST;
}

std::optional<QPoint> InsideTopLeft(WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(window);
    const xcb_window_t root = RootOf(c, w);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    // Translates the window's own (0, 0) to the root. The window's geometry would not do, since it
    // is relative to the parent, which may be the window manager's frame.
    Reply<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

} // namespace x11

#else // no xcb in this build: nothing to talk to

namespace x11 {

// With this false, MoveFrameTo and FrameTopLeft rely on Qt's own positions, and OuterSize gives
// nothing.
bool Available()
{
    return false;
}
bool WindowManagerSupports(const char*)
{
    return false;
}
// Still gives Qt's id, so a non-zero result does not mean there is an X server; callers that need
// one ask Available too.
WId NativeId(const QWidget* window)
{
    return window ? window->internalWinId() : 0;
}
// Doing nothing lets TTaskbarButton call these without a check of its own; it still remembers the
// choice.
void RequestNetWmState(WId, const char*, bool) {}
void WriteNetWmState(WId, const char*, bool) {}
bool HasNetWmState(WId, const char*)
{
    return false;
}
std::optional<QMargins> FrameExtents(WId)
{
    return std::nullopt;
}
bool IsManaged(WId)
{
    return false;
}
std::optional<QMargins> AwaitFrameExtents(WId, bool)
{
    return std::nullopt;
}
bool PositionsFrame(WId)
{
    return false;
}
std::optional<QPoint> InsideTopLeft(WId)
{
    return std::nullopt;
}

} // namespace x11

#endif
