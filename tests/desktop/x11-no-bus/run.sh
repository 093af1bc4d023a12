#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tests of the session bus on a virtual display with no session bus: there
# libdbus, asked for the session bus, would start one (dbus-launch autolaunch
# on the display). The tests run on the offscreen platform, so that only our
# own code asks for the bus (on X11 the toolkit asks for it itself), and check
# that none was started.
#   run.sh <test program> [test options...]
source "$(dirname "$0")/../lib/session.sh"
exe="$1"
shift
session_profile
session_display
export QT_QPA_PLATFORM=offscreen
"$exe" "$@"
# The tests look in the home they set; an autolaunched bus would also have
# left its address in this session's home.
session_check "no session bus was started" '[[ ! -e $HOME/.dbus ]]'
session_checks_passed
