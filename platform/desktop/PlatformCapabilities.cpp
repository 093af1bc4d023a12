// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PlatformCapabilities.h"

#include "platform/desktop/X11.h"

#include <QGuiApplication>

namespace desktop {

namespace {

// The toolkit's Wayland platforms all start so (wayland, wayland-egl ...).
bool IsWayland(const QString& platformName)
{
    return platformName.startsWith(QLatin1String("wayland"));
}

} // namespace

Capabilities CapabilitiesOf(const QString& platformName)
{
    // All three go together on Wayland; any other name, offscreen included, keeps the defaults,
    // which are all true.
    if (IsWayland(platformName))
        return Capabilities{false, false, false};
    return Capabilities{};
}

Capabilities UnderXwayland(Capabilities platform, bool windowManagerAnnouncesFrames)
{
    // This can only take the position away, never grant it, and leaves the other two answers
    // alone.
    if (!windowManagerAnnouncesFrames)
        platform.ReportsWindowPosition = false;
    return platform;
}

Capabilities CurrentCapabilities()
{
    const Capabilities platform = CapabilitiesOf(QGuiApplication::platformName());
    // A native Wayland client has no X connection and leaves here with its answer unchanged; an
    // empty WAYLAND_DISPLAY counts as unset.
    if (!x11::Available() || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return platform;
    return UnderXwayland(platform, x11::WindowManagerSupports("_NET_FRAME_EXTENTS"));
}

} // namespace desktop
