#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One running copy per profile. Without a session bus, a second start with the
# same profile says the profile is in use and ends without touching the files.
# With a bus, a second start brings the first copy's window back (from the
# tray, from minimised) and ends with status 0; a second profile runs beside
# the first. The first copy keeps all it has in every case.
#   single_instance.sh <program> <application id>
source "$(dirname "$0")/../lib/session.sh"
exe="$1" app_id="$2"

# Exit status of a start that finds its profile in use and nobody to ask.
readonly PROFILE_IN_USE=3

# The first copies of the profiles, by name, and their windows. A second copy
# is the session's $app_pid while it runs.
declare -A pids windows
# A first copy still running when the script ends failed its test.
stop_copies()
{
    local status=$? pid
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    # session_stop ends with the status it finds.
    set +e
    (exit "$status")
    session_stop
}

use_profile() { export XDG_CONFIG_HOME="$profile/$1"; }

# Starts the first copy of profile $1, beside the window $2 if given.
start_first()
{
    use_profile "$1"
    "$exe" 2>"$profile/$1.stderr" &
    pids[$1]=$!
    windows[$1]="$(x11_wait_window Zerkel "${2:-}")"
    # The window is marked active before the program has taken the focus event.
    sleep 0.5
}

wm_state() { xprop -id "$1" _NET_WM_STATE; }
map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'; }
is_iconic() { wm_state "$1" | grep -q _NET_WM_STATE_HIDDEN && [[ "$(map_state "$1")" == IsUnMapped ]]; }
is_back() { ! wm_state "$1" | grep -q _NET_WM_STATE_HIDDEN && [[ "$(map_state "$1")" == IsViewable ]] && x11_is_active "$1"; }

# Starts a second copy of profile $1 and waits for its end: status in
# $app_status, standard error in $app_stderr.
start_second()
{
    use_profile "$1"
    x11_launch "$exe"
    x11_wait_exit
}

# Ends the first copy of profile $1 as the system would, and waits for it.
end_first()
{
    kill -TERM "${pids[$1]}"
    app_pid="${pids[$1]}"
    x11_wait_exit
    unset "pids[$1]"
}

# The values in the pocket of profile $1, newest first, on one line.
pocket_values() { sed -n 's/^Value Item[0-9]*=\([^\r]*\)\r\?$/\1/p' "$profile/$1/Zerkel/Pocket.ini" | paste -sd ' '; }

# The names on the session bus that carry the application id and a profile,
# one a line.
profile_names()
{
    session_bus_call / org.freedesktop.DBus.ListNames |
        grep -o "\"${app_id//./\\.}\.Profile_[0-9a-f]\{16\}\"" | tr -d '"' || true
}

session_start
trap stop_copies EXIT

# ---- without a session bus -------------------------------------------------------
use_profile nobus
mkdir -p "$XDG_CONFIG_HOME/Zerkel"
printf '[Pocket]\r\nValue Item0=7\r\nComment Item0=3+4\r\n' >"$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
start_first nobus
x11_type "5*5="
before="$(cd "$XDG_CONFIG_HOME/Zerkel" && ls -A --full-time)"
# Asking for the version needs neither the lock nor the bus.
version="$("$exe" --version 2>&1)" && version_status=0 || version_status=$?
session_check "--version answers while a copy runs" '[[ $version_status == 0 && $version == *1.* ]]'
x11_launch "$exe"
box="$(x11_wait_window Error "${windows[nobus]}")"
session_check "no bus: the second copy says so in a message box" '[[ -n $box ]]'
x11_key Return
x11_wait_exit
session_check "no bus: the second copy ends with status $PROFILE_IN_USE" '[[ $app_status == "$PROFILE_IN_USE" ]]'
session_check "no bus: and on standard error" 'grep -q "^zerkel: Zerkel is already running" "$app_stderr"'
session_check "no bus: the second copy wrote nothing" '[[ "$(cd "$XDG_CONFIG_HOME/Zerkel" && ls -A --full-time)" == "$before" ]]'
session_check "no bus: the first copy still runs" 'kill -0 "${pids[nobus]}"'
session_wait_for "the first copy's window focused again" x11_is_active "${windows[nobus]}"
x11_type "6*6="
end_first nobus
session_check "no bus: the first copy ends normally" '[[ $app_status == 0 ]]'
session_check "no bus: its pocket has the old row and both new ones" \
    '[[ "$(pocket_values nobus)" == "36 25 7" ]]'

# A copy that was killed holds nothing: the next start runs.
start_first nobus
kill -KILL "${pids[nobus]}"
wait "${pids[nobus]}" 2>/dev/null || true
unset "pids[nobus]"
start_first nobus
session_check "after a killed copy the next start runs" 'kill -0 "${pids[nobus]}"'
end_first nobus

# ---- with a session bus of the test's own ---------------------------------------
session_bus
session_tray

# Profile "tray": shown in the tray only; minimised, it goes to the tray.
use_profile tray
x11_write_settings '"ShowIcon"=dword:00000001'
start_first tray
x11_type "2*3="
xdotool windowminimize "${windows[tray]}"
session_wait_for "the window in the tray" is_iconic "${windows[tray]}"
session_check "tray: minimised to the tray, no taskbar button" \
    'wm_state "${windows[tray]}" | grep -q _NET_WM_STATE_SKIP_TASKBAR'

# A second profile runs beside the first.
start_first other "${windows[tray]}"
session_check "a second profile runs beside the first" 'kill -0 "${pids[tray]}" && kill -0 "${pids[other]}"'
session_check "each profile has a name of its own on the bus" '[[ $(profile_names | wc -l) == 2 ]]'
x11_type "1+1="
xdotool windowminimize "${windows[other]}"
session_wait_for "the second profile's window minimised" is_iconic "${windows[other]}"

start_second tray
session_check "tray: the second start ends with status 0" '[[ $app_status == 0 ]]'
session_check "tray: the second start says nothing" '[[ ! -s $app_stderr ]]'
session_wait_for "the tray copy's window back and focused" is_back "${windows[tray]}"
echo "ok   tray: the first copy's window is back from the tray, focused"
session_check "the other profile's window stays minimised" 'is_iconic "${windows[other]}"'
# The window that came back takes keys: a second row in its pocket.
x11_type "4+5="
end_first tray
session_check "tray: the first copy ends normally" '[[ $app_status == 0 ]]'
session_check "tray: both rows reach its pocket" '[[ "$(pocket_values tray)" == "9 6" ]]'

# Profile "other": plainly minimised (taskbar button), brought back the same way.
start_second other
session_check "minimised: the second start ends with status 0" '[[ $app_status == 0 ]]'
session_wait_for "the minimised copy's window back and focused" is_back "${windows[other]}"
echo "ok   minimised: the first copy's window is restored, focused"
# The desktop's own way in: the interface on its object path.
# The first copy of "tray" has ended: the one name left is this profile's.
name="$(profile_names)"
session_check "the ended copy's name is gone from the bus" '[[ -n $name && $(wc -l <<<"$name") == 1 ]]'
object="/${name//.//}"
xdotool windowminimize "${windows[other]}"
session_wait_for "the window minimised again" is_iconic "${windows[other]}"
gdbus call --session --dest "$name" --object-path "$object" --method org.freedesktop.Application.Activate \
    "{'desktop-startup-id': <'test_TIME0'>}" >/dev/null
session_wait_for "the window back after Activate" is_back "${windows[other]}"
echo "ok   org.freedesktop.Application.Activate on $object brings the window back"
session_check "Open is refused: no documents" \
    '! gdbus call --session --dest "$name" --object-path "$object" --method org.freedesktop.Application.Open "[\"file:///x\"]" "{}" 2>/dev/null'
x11_type "8+8="
end_first other
session_check "other: both rows reach its pocket" '[[ "$(pocket_values other)" == "16 2" ]]'
session_checks_passed
