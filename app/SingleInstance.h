// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ProfileLock;
class QWidget;
class TApplicationInterface;

// One running copy of the program per profile. The first copy holds a lock in
// the profile folder and, when there is a session bus, a well-known name on it
// with org.freedesktop.Application. A second start with the same profile asks
// the first to come forward and ends with status 0; without a bus to ask, it
// says another copy runs and ends before it reads or writes anything. When
// neither the lock nor the bus can be had, nothing keeps two copies apart: it
// says so and ends the same way.
//
// Once the program begins to end (its main loop is over, its files are about
// to be written), it no longer offers itself: a second start that asks is told
// so, waits until this copy has ended, and then runs itself.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // Exit status of a start that found its profile in use and could not
    // reach the copy that uses it.
    static constexpr int kProfileInUse = 3;

    explicit SingleInstance(const std::string& appId, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Called once the application object is made, before anything of the
    // profile is read. Returns the status to end with when another copy has
    // the profile; nothing when this copy goes on.
    std::optional<int> Claim();

    // The window an activation brings forward; restore is what brings it back
    // from the tray or from minimised, as the window's mode says.
    void SetWindow(QWidget* window, std::function<void()> restore);

    // The program has begun to end. Done by itself when the main loop ends.
    void Withdraw();

private:
    enum class Answer { Activated, Ending, Unreachable };

    void BringForward(const QVariantMap& platformData);
    bool Register();
    Answer ActivateRunningCopy() const;
    // Waits, taking events, until the copy that holds the lock has ended;
    // false when this start is asked to end meanwhile.
    bool WaitForRunningCopyToEnd();

    std::string AppId;
    std::filesystem::path Profile;
    std::unique_ptr<ProfileLock> Lock;
    TApplicationInterface* Service = nullptr;
    bool Registered = false;
    bool Ending = false;
    QString BusName;
    QString ObjectPath;
    QPointer<QWidget> Window;
    std::function<void()> Restore;
};
