// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "app/Application.h"
#include "app/ApplicationInterface.h"
#include "platform/desktop/InstanceName.h"
#include "platform/files/Profile.h"
#include "platform/files/ProfileLock.h"
#include "platform/tray/SessionBus.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// How long a second start waits for the first to answer, and, when the first
// holds the lock but has not yet taken its bus name (it is just starting), how
// long it keeps asking.
constexpr int kCallTimeoutMs = 5000;
constexpr int kNameWaitMs = 3000;
constexpr int kNameRetryMs = 100;
// How often a start that waits for an ending copy looks at the lock again.
constexpr int kLockPollMs = 100;
// The longest activation token handed on; the tokens compositors give are a
// few dozen characters.
constexpr qsizetype kMaxTokenLength = 1024;
constexpr char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";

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

void Report(const QString& text)
{
    std::fprintf(stderr, "zerkel: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    dialogs::ShowError(text);
}

void ReportProfileInUse()
{
    const QString folder = QString::fromStdString(ProfileDirectory().string());
    Report(
        QCoreApplication::translate(
            "SingleInstance", "Zerkel is already running with the files in %1. This copy ends without changing them.")
            .arg(folder));
}

void ReportNoGuard(const std::error_code& lockError)
{
    const QString folder = QString::fromStdString(ProfileDirectory().string());
    Report(QCoreApplication::translate("SingleInstance",
                                       "Zerkel cannot make sure that no other copy uses the files in %1: the lock "
                                       "file %2 cannot be used (%3), and there is no session bus. This copy ends "
                                       "without changing them.")
               .arg(folder, QLatin1String(ProfileLock::kFileName), QString::fromStdString(lockError.message())));
}

// Hands an activation token to the toolkit, which takes it from the
// environment when it next activates a window. glibc keeps every value ever
// set in the environment, so the variable is always set from this one buffer:
// however many tokens come, the memory stays the same.
void HandOnActivationToken(const QString& token)
{
    static std::array<char, sizeof kTokenVariable + kMaxTokenLength * 4 + 1> entry{};
    const QByteArray value = token.toUtf8();
    if (value.size() > qsizetype(entry.size() - sizeof kTokenVariable - 1))
        return;
    qunsetenv(kTokenVariable);
    std::memcpy(entry.data(), kTokenVariable, sizeof kTokenVariable - 1);
    entry[sizeof kTokenVariable - 1] = '=';
    std::memcpy(entry.data() + sizeof kTokenVariable, value.constData(), size_t(value.size()));
    entry[sizeof kTokenVariable + size_t(value.size())] = '\0';
    ::putenv(entry.data());
}

} // namespace

SingleInstance::SingleInstance(const std::string& appId, QObject* parent) : QObject(parent), AppId(appId) {}

SingleInstance::~SingleInstance()
{
    // The name goes before the lock, so that a start waiting for the lock
    // finds the name free too.
    if (Registered)
        QDBusConnection::sessionBus().unregisterService(BusName);
    Lock.reset();
}

std::optional<int> SingleInstance::Claim()
{
    Profile = ProfileDirectory();
    const std::string name = instance_name::BusName(AppId, Profile, HomeProfileDirectory());
    BusName = QString::fromStdString(name);
    ObjectPath = QString::fromStdString(instance_name::ObjectPath(name));
    Lock = std::make_unique<ProfileLock>(Profile);
    const bool bus = ConfiguredSessionBus().isConnected();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SingleInstance::Withdraw);

    if (Lock->Status() == ProfileLock::State::Busy) {
        const Answer answer = bus ? ActivateRunningCopy() : Answer::Unreachable;
        if (answer == Answer::Activated)
            return EXIT_SUCCESS;
        if (answer == Answer::Unreachable) {
            ReportProfileInUse();
            return kProfileInUse;
        }
        if (!WaitForRunningCopyToEnd())
            return EXIT_SUCCESS;
    }
    // Two copies on one profile would overwrite each other's files.
    if (!bus && Lock->Status() == ProfileLock::State::Unavailable && !Profile.empty()) {
        ReportNoGuard(Lock->Error());
        return kProfileInUse;
    }
    // The lock is ours, or no lock can be had (no profile, a read-only
    // folder): the bus name decides then.
    if (bus && !Register()) {
        if (ActivateRunningCopy() == Answer::Activated)
            return EXIT_SUCCESS;
        if (Lock->Status() != ProfileLock::State::Held) {
            ReportProfileInUse();
            return kProfileInUse;
        }
    }
    return std::nullopt;
}

bool SingleInstance::WaitForRunningCopyToEnd()
{
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (TerminationRequested()) {
            loop.exit(1);
            return;
        }
        Lock = std::make_unique<ProfileLock>(Profile);
        if (Lock->Status() != ProfileLock::State::Busy)
            loop.exit(0);
    });
    poll.start(kLockPollMs);
    return loop.exec() == 0;
}

void SingleInstance::Withdraw()
{
    Ending = true;
    if (Service)
        Service->SetEnding();
}

bool SingleInstance::Register()
{
    QDBusConnection connection = QDBusConnection::sessionBus();
    if (!Service) {
        Service = new TApplicationInterface(this);
        connect(Service, &TApplicationInterface::ActivationRequested, this, &SingleInstance::BringForward);
    }
    if (!connection.registerObject(ObjectPath, QLatin1String(TApplicationInterface::kInterface), Service,
                                   QDBusConnection::ExportAllSlots))
        return false;
    Registered = connection.registerService(BusName);
    if (!Registered)
        connection.unregisterObject(ObjectPath);
    return Registered;
}

SingleInstance::Answer SingleInstance::ActivateRunningCopy() const
{
    QDBusConnection connection = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(
        BusName, ObjectPath, QLatin1String(TApplicationInterface::kInterface), QStringLiteral("Activate"));
    call << OwnPlatformData();
    const QDeadlineTimer deadline(kNameWaitMs);
    for (;;) {
        const QDBusMessage reply = connection.call(call, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return Answer::Activated;
        if (reply.errorName() == QLatin1String(TApplicationInterface::kEndingError))
            return Answer::Ending;
        // The first copy holds the lock but has not taken its name yet.
        const bool noOwnerYet = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
        if (!noOwnerYet || deadline.hasExpired() || Lock->Status() == ProfileLock::State::Held)
            return Answer::Unreachable;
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
    // Still starting, the window comes up in front anyway; ending, it does
    // not come back.
    if (!Window || Ending)
        return;
    // Only a Wayland compositor asks for the token of the start that asked;
    // anything but a short text is no token.
    const QVariant token = platformData.value(QLatin1String(kActivationTokenKey));
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        token.metaType() == QMetaType::fromType<QString>() && !token.toString().isEmpty() &&
        token.toString().size() <= kMaxTokenLength)
        HandOnActivationToken(token.toString());
    if (Restore)
        Restore();
    // A dialog open over the window is what the user must answer first.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = Window;
    front->raise();
    front->activateWindow();
}
