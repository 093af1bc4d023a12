#pragma once

class QWidget;

// When the system asks the program to end (SIGTERM, SIGINT, SIGHUP, or the end
// of the desktop session), the main window is closed the normal way, so the
// ordinary shutdown runs and saves what the user has.
void CloseOnTerminationRequest(QWidget* mainWindow);
