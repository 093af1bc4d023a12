// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "app/ApplicationInterface.h"
#include "platform/desktop/InstanceName.h"
#include "platform/files/Profile.h"
#include "platform/files/ProfileLock.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// How long a second start waits for the first to answer, and, when the first
// holds the lock but has not yet taken its bus name (it is just starting), how
// long it keeps asking.
constexpr int kCallTimeoutMs = 5000;
constexpr int kNameWaitMs = 3000;
constexpr int kNameRetryMs = 100;

// Keys of the platform data that org.freedesktop.Application names.
constexpr const char* kStartupIdKey = "desktop-startup-id";
constexpr const char* kActivationTokenKey = "activation-token";

QVariantMap OwnPlatformData()
{
    QVariantMap data;
    if (const QByteArray id = qgetenv("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(QLatin1String(kStartupIdKey), QString::fromUtf8(id));
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QLatin1String(kActivationTokenKey), QString::fromUtf8(token));
    return data;
}

void ReportProfileInUse()
{
    const QString folder = QString::fromStdString(ProfileDirectory().string());
    const QString text =
        QStringLiteral("Zerkel is already running with the files in %1. This copy ends without changing them.")
            .arg(folder);
    std::fprintf(stderr, "zerkel: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    dialogs::ShowError(text);
}

} // namespace

bool SessionBusConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return !runtime.isEmpty() &&
           std::filesystem::is_socket(std::filesystem::path(runtime.constData()) / "bus", ignored);
}

SingleInstance::SingleInstance(const std::string& appId, QObject* parent)
    : QObject(parent)
    , AppId(appId)
{
}

SingleInstance::~SingleInstance() = default;

std::optional<int> SingleInstance::Claim()
{
    const std::filesystem::path profile = ProfileDirectory();
    const std::string name = instance_name::BusName(AppId, profile, HomeProfileDirectory());
    BusName = QString::fromStdString(name);
    ObjectPath = QString::fromStdString(instance_name::ObjectPath(name));
    Lock = std::make_unique<ProfileLock>(profile);
    const bool bus = SessionBusConfigured() && QDBusConnection::sessionBus().isConnected();

    if (Lock->Status() == ProfileLock::State::Busy) {
        if (bus && ActivateRunningCopy())
            return EXIT_SUCCESS;
        ReportProfileInUse();
        return kProfileInUse;
    }
    // The lock is ours, or no lock can be had (no profile, a read-only
    // folder): the bus name decides then.
    if (bus && !Register()) {
        if (ActivateRunningCopy())
            return EXIT_SUCCESS;
        if (Lock->Status() != ProfileLock::State::Held) {
            ReportProfileInUse();
            return kProfileInUse;
        }
    }
    return std::nullopt;
}

bool SingleInstance::Register()
{
    QDBusConnection connection = QDBusConnection::sessionBus();
    auto* object = new TApplicationInterface(this);
    connect(object, &TApplicationInterface::ActivationRequested, this, &SingleInstance::BringForward);
    if (!connection.registerObject(ObjectPath, QLatin1String(TApplicationInterface::kInterface), object,
                                   QDBusConnection::ExportAllSlots))
        return false;
    if (connection.registerService(BusName))
        return true;
    connection.unregisterObject(ObjectPath);
    return false;
}

bool SingleInstance::ActivateRunningCopy() const
{
    QDBusConnection connection = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(BusName, ObjectPath,
                                                       QLatin1String(TApplicationInterface::kInterface),
                                                       QStringLiteral("Activate"));
    call << OwnPlatformData();
    const QDeadlineTimer deadline(kNameWaitMs);
    for (;;) {
        const QDBusMessage reply = connection.call(call, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        // The first copy holds the lock but has not taken its name yet.
        const bool noOwnerYet = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
        if (!noOwnerYet || deadline.hasExpired() || Lock->Status() == ProfileLock::State::Held)
            return false;
        QThread::msleep(kNameRetryMs);
    }
}

void SingleInstance::SetWindow(QWidget* window, std::function<void()> restore)
{
    Window = window;
    Restore = std::move(restore);
}

void SingleInstance::BringForward(const QVariantMap& platformData)
{
    if (!Window)
        return; // still starting: the window comes up in front anyway
    // Newer toolkits take the token of the start that asked from here.
    if (const QString token = platformData.value(QLatin1String(kActivationTokenKey)).toString(); !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    if (Restore)
        Restore();
    // A dialog open over the window is what the user must answer first.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = Window;
    front->raise();
    front->activateWindow();
}
