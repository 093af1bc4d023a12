#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One running copy per profile. With a session bus, a second start with the
# same profile brings the first copy's window back (from the tray, from
# minimised) and ends with status 0; a second profile runs beside the first.
# Without a bus, the second copy says the profile is in use and ends without
# touching the files. The first copy keeps all it has in every case.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
exe="$1"

readonly APP_ID=io.github.zerkel.Zerkel
# Exit status of a start that finds its profile in use and nobody to ask.
readonly PROFILE_IN_USE=3

failures=0
check()
{
    if eval "$2"; then
        echo "ok   $1"
    else
        echo "FAIL $1"
        failures=$((failures + 1))
    fi
}

# The first copies of the profiles, by name.
declare -A pids windows
extra_pids=()
stop_all()
{
    local status=$? pid
    for pid in "${pids[@]}" "${extra_pids[@]}" ${bus_pid:-} ${tray_pid:-}; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    # x11_stop ends with the status it finds.
    set +e
    (exit "$status")
    x11_stop
}

use_profile() { export XDG_CONFIG_HOME="$profile/$1"; }

# Starts the first copy of profile $1 and types $2 into it.
start_first()
{
    use_profile "$1"
    "$exe" 2>"$profile/$1.stderr" &
    pids[$1]=$!
    windows[$1]="$(x11_wait_window Zerkel "${2:-}")"
    sleep 0.5
}

wm_state() { xprop -id "$1" _NET_WM_STATE; }
map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'; }
is_iconic() { wm_state "$1" | grep -q _NET_WM_STATE_HIDDEN && [[ "$(map_state "$1")" == IsUnMapped ]]; }
is_back() { ! wm_state "$1" | grep -q _NET_WM_STATE_HIDDEN && [[ "$(map_state "$1")" == IsViewable ]] && x11_is_active "$1"; }

# Starts a second copy of profile $1 and waits for its end; status in $second_status.
start_second()
{
    use_profile "$1"
    second_stderr="$profile/$1.second.stderr"
    "$exe" 2>"$second_stderr" &
    local pid=$!
    extra_pids+=("$pid")
    local deadline=$((SECONDS + X11_WAIT_SECONDS))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep "$X11_POLL_SECONDS"; done
    kill -0 "$pid" 2>/dev/null && x11_fail "the second copy of $1 did not end; windows: $(x11_titles | paste -sd '|')"
    second_status=0
    wait "$pid" || second_status=$?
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

x11_start
trap stop_all EXIT

# ---- with a session bus of the test's own ---------------------------------------
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$profile/bus" 2>"$profile/bus.log" &
bus_pid=$!
x11_wait_for "the session bus" test -s "$profile/bus"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$profile/bus")"
trayer >/dev/null 2>&1 &
tray_pid=$!
x11_wait_for "the tray host" xdotool search --classname trayer

# Profile "tray": shown in the tray only; minimised, it goes to the tray.
use_profile tray
x11_write_settings '"ShowIcon"=dword:00000001'
start_first tray
x11_type "2*3="
xdotool windowminimize "${windows[tray]}"
x11_wait_for "the window in the tray" is_iconic "${windows[tray]}"
check "tray: minimised to the tray, no taskbar button" 'wm_state "${windows[tray]}" | grep -q _NET_WM_STATE_SKIP_TASKBAR'

# A second profile runs beside the first.
start_first other "${windows[tray]}"
check "a second profile runs beside the first" 'kill -0 "${pids[tray]}" && kill -0 "${pids[other]}"'
names="$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames)"
check "each profile has a name of its own on the bus" \
    '[[ $(grep -c "\"$APP_ID\.Profile_[0-9a-f]\{16\}\"" <<<"$names") == 2 ]]'
x11_type "1+1="
xdotool windowminimize "${windows[other]}"
x11_wait_for "the second profile's window minimised" is_iconic "${windows[other]}"

start_second tray
check "tray: the second start ends with status 0" '[[ $second_status == 0 ]]'
check "tray: the second start says nothing" '[[ ! -s $second_stderr ]]'
x11_wait_for "the tray copy's window back and focused" is_back "${windows[tray]}"
echo "ok   tray: the first copy's window is back from the tray, focused"
check "the other profile's window stays minimised" 'is_iconic "${windows[other]}"'
# The window that came back takes keys: a second row in its pocket.
x11_type "4+5="
end_first tray
check "tray: the first copy ends normally" '[[ $app_status == 0 ]]'
check "tray: both rows reach its pocket" '[[ "$(pocket_values tray)" == "9 6" ]]'

# Profile "other": plainly minimised (taskbar button), brought back the same way.
start_second other
check "minimised: the second start ends with status 0" '[[ $second_status == 0 ]]'
x11_wait_for "the minimised copy's window back and focused" is_back "${windows[other]}"
echo "ok   minimised: the first copy's window is restored, focused"
# The desktop's own way in: the interface on its object path.
# The first copy of "tray" has ended: the one name left is this profile's.
name="$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
    grep -o "\"$APP_ID\.Profile_[0-9a-f]*\"" | tr -d '"')"
check "the ended copy's name is gone from the bus" '[[ $(wc -l <<<"$name") == 1 ]]'
object="/${name//.//}"
xdotool windowminimize "${windows[other]}"
x11_wait_for "the window minimised again" is_iconic "${windows[other]}"
gdbus call --session --dest "$name" --object-path "$object" --method org.freedesktop.Application.Activate \
    "{'desktop-startup-id': <'test_TIME0'>}" >/dev/null
x11_wait_for "the window back after Activate" is_back "${windows[other]}"
echo "ok   org.freedesktop.Application.Activate on $object brings the window back"
check "Open is refused: no documents" \
    '! gdbus call --session --dest "$name" --object-path "$object" --method org.freedesktop.Application.Open "[\"file:///x\"]" "{}" 2>/dev/null'
x11_type "8+8="
end_first other
check "other: both rows reach its pocket" '[[ "$(pocket_values other)" == "16 2" ]]'
kill "$tray_pid" "$bus_pid" 2>/dev/null || true
wait "$tray_pid" "$bus_pid" 2>/dev/null || true
tray_pid="" bus_pid=""

# ---- without a session bus -------------------------------------------------------
unset DBUS_SESSION_BUS_ADDRESS
use_profile nobus
mkdir -p "$XDG_CONFIG_HOME/Zerkel"
printf '[Pocket]\r\nValue Item0=7\r\nComment Item0=3+4\r\n' >"$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
start_first nobus
x11_type "5*5="
before="$(cd "$XDG_CONFIG_HOME/Zerkel" && ls -A --full-time)"
# Asking for the version needs neither the lock nor the bus.
version="$("$exe" --version 2>&1)" && version_status=0 || version_status=$?
check "--version answers while a copy runs" '[[ $version_status == 0 && $version == *1.* ]]'
start_second_nobus()
{
    "$exe" 2>"$profile/nobus.second.stderr" &
    second_pid=$!
    extra_pids+=("$second_pid")
}
start_second_nobus
box="$(x11_wait_window Error "${windows[nobus]}")"
check "no bus: the second copy says so in a message box" '[[ -n $box ]]'
x11_key Return
app_pid="$second_pid"
x11_wait_exit
check "no bus: the second copy ends with status $PROFILE_IN_USE" '[[ $app_status == "$PROFILE_IN_USE" ]]'
check "no bus: and on standard error" 'grep -q "^zerkel: Zerkel is already running" "$profile/nobus.second.stderr"'
check "no bus: the second copy wrote nothing" '[[ "$(cd "$XDG_CONFIG_HOME/Zerkel" && ls -A --full-time)" == "$before" ]]'
check "no bus: the first copy still runs" 'kill -0 "${pids[nobus]}"'
x11_wait_for "the first copy's window focused again" x11_is_active "${windows[nobus]}"
x11_type "6*6="
end_first nobus
check "no bus: the first copy ends normally" '[[ $app_status == 0 ]]'
check "no bus: its pocket has the old row and both new ones" \
    '[[ "$(pocket_values nobus)" == "36 25 7" ]]'

# A copy that was killed holds nothing: the next start runs.
start_first nobus
kill -KILL "${pids[nobus]}"
wait "${pids[nobus]}" 2>/dev/null || true
unset "pids[nobus]"
start_first nobus
check "after a killed copy the next start runs" 'kill -0 "${pids[nobus]}"'
end_first nobus
((failures == 0))
