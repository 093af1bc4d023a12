// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tray/TrayHostWatch.h"

#include "platform/tray/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>

namespace {

constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
constexpr const char* kWatcherInterface = "org.kde.StatusNotifierWatcher";
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";

} // namespace

// The application object owns the watch and deletes it. The QPointer then turns null, so a later
// call makes a new watch instead of returning a dangling one. The application should exist before
// the first call, or the watch has no parent to free it.
TrayHostWatch& TrayHostWatch::Instance()
{
    static QPointer<TrayHostWatch> watch;
    if (!watch)
        watch = new TrayHostWatch(QCoreApplication::instance());
    return *watch;
}

TrayHostWatch::TrayHostWatch(QObject* parent) : QObject(parent), Connection(ConfiguredSessionBus())
{
    // Without a bus nothing is connected, so no later signal or answer reaches this object.
    if (!Connection.isConnected() || !Connection.interface())
        return;
    // Watched before the owner is asked for, so that no change between the
    // two goes unseen.
    ServiceWatch = new QDBusServiceWatcher(QLatin1String(kWatcherService), Connection,
                                           QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(ServiceWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { OwnerChanged(newOwner); });
    // Either signal only prompts a new question: one host leaving does not mean that none is left,
    // so the watcher's property decides. The slot is looked up by its name at run time, so
    // AskForHost must remain a slot without arguments.
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        Connection.connect(QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
                           QLatin1String(kWatcherInterface), QLatin1String(signal), this, SLOT(AskForHost()));
    WatcherOwned = Connection.interface()->isServiceRegistered(QLatin1String(kWatcherService));
    if (WatcherOwned)
        AskForHost();
}

// What the old watcher said does not hold for a new one, so the answer is reset before asking
// again. Changed is emitted at once, without waiting for the new answer.
void TrayHostWatch::OwnerChanged(const QString& newOwner)
{
    WatcherOwned = !newOwner.isEmpty();
    HostAnswered = false;
    HostRegistered = false;
    // Makes answers still under way stale, also when the watcher has gone and no new question
    // follows. If question 4 is open, this makes it 5 and AskForHost 6, so the answer to 4 is
    // dropped.
    ++Question;
    if (WatcherOwned)
        AskForHost();
    emit Changed();
}

void TrayHostWatch::AskForHost()
{
    if (!WatcherOwned)
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
                                                      QLatin1String(kPropertiesInterface), QStringLiteral("Get"));
    get << QLatin1String(kWatcherInterface) << QStringLiteral("IsStatusNotifierHostRegistered");
    auto* call = new QDBusPendingCallWatcher(Connection.asyncCall(get), this);
    // The lambda keeps its own copy of the number, which HostAnswer compares with the latest one.
    const unsigned serial = ++Question;
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher* finished) { HostAnswer(finished, serial); });
}

void TrayHostWatch::HostAnswer(QDBusPendingCallWatcher* call, unsigned serial)
{
    // Comes before the stale check so that dropped answers are freed too. The deletion is deferred
    // because the call is still emitting its signal and is read below.
    call->deleteLater();
    if (serial != Question)
        return;
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // A watcher that cannot say is taken at its word as having no host.
    const bool registered = !reply.isError() && reply.value().variant().toBool();
    // The first answer counts as a change even when it is "no host", since until then the state
    // was unknown; after that, an answer equal to the last one stays silent.
    const bool changed = !HostAnswered || registered != HostRegistered;
    HostAnswered = true;
    HostRegistered = registered;
    if (changed)
        emit Changed();
}
