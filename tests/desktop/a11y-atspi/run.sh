#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator on a virtual display with a window manager, its own
# session bus and accessibility bus, and checks its windows through AT-SPI.
#   run.sh <zerkel>
source "$(dirname "$0")/../lib/session.sh"
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"

# The window manager gives each new window the keyboard focus, so the keys
# the check types reach the dialog it opened.
session_start --a11y
"$exe" 2>"$profile/stderr" &
app_pid=$!
status=0
/usr/bin/python3 "$here/check_tree.py" Zerkel "$here/../../.." || status=$?
# The toolkit's accessibility bridge holds each key event back until the
# registry has answered its notice of it, or for at most 100 ms, and a
# program that ends meanwhile never frees the copy it kept (a leak of 88
# bytes and 20 of text that is the toolkit's, not ours). The last key the
# check typed is let through before the program is asked to end.
sleep 1
# Asked to end, so that a sanitized build also reports what it leaked.
kill -TERM "$app_pid"
x11_wait_exit
exit "$status"
