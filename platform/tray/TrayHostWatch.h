// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

// What the desktop's StatusNotifierWatcher says about its notification area,
// kept up to date from its signals and from calls whose answers come whenever
// they come. Nothing here ever waits for the watcher: a panel that hangs must
// not take the window with it. Whether a watcher owns its name is asked of
// the bus itself, which always answers. Without a session bus configured
// (SessionBusConfigured) none is started: there is then no watcher and no host.
class TrayHostWatch : public QObject {
    Q_OBJECT

public:
    // The one watch of the session bus, made on first use (the application
    // object must exist) and owned by it.
    static TrayHostWatch& Instance();

    // A watcher owns its name on the session bus.
    bool WatcherPresent() const { return WatcherOwned; }
    // A watcher owns its name and a host shows its items. Until the watcher
    // has answered, a host is taken to be there: that is what a watcher is
    // run for.
    bool HostAvailable() const { return WatcherOwned && (!HostAnswered || HostRegistered); }

signals:
    void Changed();

private slots:
    void AskForHost();

private:
    explicit TrayHostWatch(QObject* parent);
    void OwnerChanged(const QString& newOwner);
    void HostAnswer(QDBusPendingCallWatcher* call, unsigned serial);

    QDBusConnection Connection;
    QDBusServiceWatcher* ServiceWatch = nullptr;
    bool WatcherOwned = false;
    bool HostAnswered = false;
    bool HostRegistered = false;
    // Answers to an older question are dropped.
    unsigned Question = 0;
};
