// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

class CalcError;

// The messages of the calculator's core (marked where they are raised, see
// platform/CalcError.h) as the user reads them: in the user's language, with
// their parts filled in.

// The error's message, translated when it is a marked one.
QString ShownMessage(const CalcError& error);
// A core message kept as its English text (an evaluator's ErrorText, say).
QString ShownMessage(const std::string& english);
