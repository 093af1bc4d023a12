// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tray/SessionBus.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <filesystem>
#include <system_error>

bool SessionBusConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return !runtime.isEmpty() &&
           std::filesystem::is_socket(std::filesystem::path(runtime.constData()) / "bus", ignored);
}

QDBusConnection ConfiguredSessionBus()
{
    // A connection without a name is none: nothing is opened for it.
    return SessionBusConfigured() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
}
