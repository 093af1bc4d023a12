#pragma once

class QWidget;

// When the system asks the program to end (SIGTERM, SIGINT, SIGHUP, or the end
// of the desktop session), the program ends the normal way, so the ordinary
// shutdown runs and saves what the user has. See RequestTermination.
void CloseOnTerminationRequest(QWidget* mainWindow);

// What such a request does. From now on no message box waits for a person
// (the messages go to standard error). Every open menu, message box and dialog
// is closed as its Cancel, No or OK would close it; once their event loops
// have returned and no modal window is left, the main window is closed.
void RequestTermination(QWidget* mainWindow);

// The application's name and version, and the desktop entry its windows
// belong to. Needs no application object.
void SetApplicationIdentity();

// The application's identity (above) and style, and the profile directory in the
// user's configuration directory. Called once, right after the application
// object is made.
void SetUpApplication();
