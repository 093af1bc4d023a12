#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saving fails at the end (a directory stands where Pocket.ini and Buttons.ini
# should be). When the system asked the program to end, nobody is there to
# answer a box: each failure is one line on standard error and the program
# ends. When the user closed the window, each failure is shown in a box.
source "$(dirname "$0")/../lib/session.sh"
exe="$1"

readonly POCKET_LINE="zerkel: Unable to write to Pocket.ini"
readonly BUTTONS_LINE="zerkel: Unable to write to Buttons.ini"
readonly BOTH_LINES="$POCKET_LINE"$'\n'"$BUTTONS_LINE"

# The program's own lines on its standard error.
reported()
{
    grep '^zerkel:' "$app_stderr" || true
}


run=0
# Starts the program on a profile where neither file can be written, with a pocket row made.
start_unwritable()
{
    run=$((run + 1))
    export XDG_CONFIG_HOME="$profile/config$run"
    mkdir -p "$XDG_CONFIG_HOME/Zerkel/Pocket.ini" "$XDG_CONFIG_HOME/Zerkel/Buttons.ini"
    x11_start_app "$exe"
    x11_type "2+3"
    x11_key Return
}

session_start

# The system asks, with no box open and with one open.
for open in "" "1/0="; do
    start_unwritable
    if [[ -n $open ]]; then
        x11_type "$open"
        x11_wait_window Error >/dev/null
    fi
    kill -TERM "$app_pid"
    x11_wait_exit
    session_check "SIGTERM${open:+ during $open}: the program ends" '[[ $app_status == 0 ]]'
    session_check "SIGTERM${open:+ during $open}: both failures on standard error, one line each" \
        '[[ "$(reported)" == "$BOTH_LINES" ]]'
done

# The user closes the window: each failure is shown and waits for OK.
start_unwritable
x11_key alt+F4
box="$(x11_wait_window Zerkel "$main_window")"
x11_wait_titles "Zerkel"
session_check "closed by the user: the first failure waits in a box" 'kill -0 "$app_pid" && [[ -z "$(reported)" ]]'
x11_key Return
x11_wait_window Zerkel "$box" >/dev/null
x11_wait_titles "Zerkel"
session_check "closed by the user: the second failure waits in a box" 'kill -0 "$app_pid" && [[ -z "$(reported)" ]]'
x11_key Return
x11_wait_exit
session_check "closed by the user: the program ends after OK" '[[ $app_status == 0 && -z "$(reported)" ]]'

# The user closes the window, and the system asks while the first box is open:
# the box closes as OK would and the rest goes to standard error.
start_unwritable
x11_key alt+F4
x11_wait_window Zerkel "$main_window" >/dev/null
x11_wait_titles "Zerkel"
kill -TERM "$app_pid"
x11_wait_exit
session_check "SIGTERM during the box after closing: the program ends" '[[ $app_status == 0 ]]'
session_check "SIGTERM during the box after closing: the rest on standard error" \
    '[[ "$(reported)" == "$BUTTONS_LINE" ]]'

session_checks_passed
