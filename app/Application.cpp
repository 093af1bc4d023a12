// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "app/AppStyle.h"
#include "app/Translations.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ZerkelConfig.h"

namespace {

// Time for the event loops of the dialogs just closed to return before we
// look again.
constexpr int kRecheckIntervalMs = 10;

int signalPipe[2] = {-1, -1};

// Set when the main event loop has ended: the window is being destroyed and
// its shutdown is already under way.
bool mainLoopEnded = false;

bool terminationRequested = false;

// The window a request closes; none while it is being built.
QPointer<QWidget> windowToClose;

// A signal handler may do next to nothing: it only wakes the event loop.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

// Closes the open menus and modal windows, the topmost first; a message box
// closes as its escape button (No, or its only button, OK) and a dialog as
// Cancel. Returns whether there was any.
bool CloseModalWindows()
{
    bool found = false;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        found = true;
        if (!popup->close())
            break;
    }
    while (QWidget* modal = QApplication::activeModalWidget()) {
        found = true;
        if (!modal->close())
            break; // it refuses for now; the next look tries again
    }
    return found;
}

// Each closed dialog returns from its exec() only when its event loop runs
// again, and the code after it may open another; so the main window is closed
// only when a look finds nothing left open.
void CloseWhenNothingIsOpen(const QPointer<QWidget>& window)
{
    const bool found = CloseModalWindows();
    if (!window || mainLoopEnded)
        return;
    if (found)
        QTimer::singleShot(kRecheckIntervalMs, window, [window] { CloseWhenNothingIsOpen(window); });
    else
        window->close();
}

} // namespace

void RequestTermination(QWidget* mainWindow)
{
    terminationRequested = true;
    dialogs::SetUnattended(true);
    CloseWhenNothingIsOpen(QPointer<QWidget>(mainWindow));
}

bool TerminationRequested()
{
    return terminationRequested;
}

void InstallTerminationHandling()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { mainLoopEnded = true; });

    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        RequestTermination(windowToClose);
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);

    // The desktop session is ending: close before the session manager ends us.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qApp, [] { RequestTermination(windowToClose); });
}

void CloseOnTerminationRequest(QWidget* mainWindow)
{
    InstallTerminationHandling();
    windowToClose = mainWindow;
}

void SetApplicationIdentity()
{
    // No application display name: the toolkit would append it to every
    // window title, and the captions are exactly the program's own.
    QCoreApplication::setApplicationName(QStringLiteral("Zerkel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));
    // Ties the windows to the installed desktop entry (its icon and name in
    // the desktop's task switcher).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZERKEL_APP_ID));
    // The user's language, for everything the program will show or print.
    if (QCoreApplication::instance())
        InstallTranslations();
}

void SetUpApplication()
{
    SetApplicationIdentity();
    QApplication::setStyle(new TAppStyle);
}
