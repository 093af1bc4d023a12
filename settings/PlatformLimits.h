// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/PlatformCapabilities.h"

class TFormForPreferences;

// Shows in the preferences what the platform cannot carry out: each control
// whose setting would do nothing there is disabled, and its tooltip says why.
// The stored settings are left as they are, for a session that can.
void ShowPlatformLimits(TFormForPreferences* preferences, const desktop::Capabilities& platform);
