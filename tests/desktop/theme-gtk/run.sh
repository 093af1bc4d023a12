#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tests of the key captions' and the help's look under the desktop's own platform
# theme (GTK) with its dark theme, on a virtual display.
#   run.sh <test program> [test options...]
source "$(dirname "$0")/../lib/session.sh"
exe="$1"
shift
session_profile
session_display
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
"$exe" "$@"
