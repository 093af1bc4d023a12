#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window-manager tests on a virtual display of their own with openbox
# as the window manager. The tests start and end the tray host (trayer)
# themselves, as they check what its coming and going does.
#   run.sh <wm_tests> [test options...]
source "$(dirname "$0")/../lib/session.sh"
exe="$1"
shift
# No session bus: the X11 tray, not a desktop bus's notifier service.
session_start
"$exe" "$@"
