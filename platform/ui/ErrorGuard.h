// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs the body of an event handler. A CalcError (or any other standard
// exception) that escapes it ends the handler and is shown by the default
// error display; nothing ever crosses back into the toolkit.
void RunGuarded(const std::function<void()>& body);
