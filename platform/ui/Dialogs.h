// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's message boxes. Each kind goes through one function here so a
// test can stand in for the person who answers them.
namespace dialogs {

enum class Kind {
    AppError, // default error display: caption "Zerkel", error icon, OK
    Error,    // caption "Error", error icon, OK
    Warning,  // caption "Warning", exclamation icon, OK
    Confirm,  // caption "Confirm", question icon, "&Yes" / "&No"
};

struct Message {
    Kind kind;
    QString caption;
    QString text; // as the box shows it
};

// Answers a message box instead of a person; returns true for "&Yes".
using Responder = std::function<bool(const Message&)>;

// Installs a responder (tests); an empty one restores the real message boxes.
void SetResponder(Responder responder);

// Once the system has asked the program to end, nobody is there to answer a
// box and a box would hold up the end: each message is written to standard
// error as one line ("zerkel: " and the message) instead, and a question is
// answered "&No". Stays on for the rest of the run.
void SetUnattended(bool unattended);
bool Unattended();

// The text the default error display shows for an error message: a "." is
// appended when the last character's code is above that of ".". In a language
// with its own full stop that stop is appended instead, and none after a
// Chinese or Japanese sentence end.
QString AppErrorText(const QString& message);

void ShowAppError(const QString& message);
void ShowError(const QString& text);
void ShowWarning(const QString& text);
bool Confirm(const QString& text);

} // namespace dialogs
