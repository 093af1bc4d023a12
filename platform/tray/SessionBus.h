// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>

// Whether a session bus is there to be used: one named in
// DBUS_SESSION_BUS_ADDRESS, or the user's bus socket in XDG_RUNTIME_DIR. A bus
// is never started for the program (X11 autolaunch would leave a daemon behind).
bool SessionBusConfigured();

// The session bus when one is configured; otherwise a connection that is not
// connected, so that asking it anything starts no bus.
QDBusConnection ConfiguredSessionBus();
