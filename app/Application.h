// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// From now on, when the system asks the program to end (SIGTERM, SIGINT,
// SIGHUP, or the end of the desktop session), the program ends the normal way,
// so the ordinary shutdown runs and saves what the user has. Called right after
// the application object is made, before the main window is built: a message
// box open while it is built is closed as its OK would close it (see
// RequestTermination), and TerminationRequested() tells the program to end
// once the window is built.
void InstallTerminationHandling();

// Names the window whose closing ends the program: a request to end closes it.
// Installs the handling above if that is not done yet.
void CloseOnTerminationRequest(QWidget* mainWindow);

// Whether the program has been asked to end.
bool TerminationRequested();

// What such a request does. From now on no message box waits for a person
// (the messages go to standard error). Every open menu, message box and dialog
// is closed as its Cancel, No or OK would close it; once their event loops
// have returned and no modal window is left, the main window is closed (when
// there is one yet).
void RequestTermination(QWidget* mainWindow);

// The application's name and version, and the desktop entry its windows
// belong to; with an application object, the user's language too (before
// any window is made).
void SetApplicationIdentity();

// The application's identity (above) and style, and the profile directory in the
// user's configuration directory. Called once, right after the application
// object is made.
void SetUpApplication();
