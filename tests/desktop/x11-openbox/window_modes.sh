#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's size modes, stacking, taskbar state and place as the X server
# and the window manager have them, and the settings file between runs.
source "$(dirname "$0")/../lib/session.sh"
exe="$1"

readonly SIMPLE_WIDTH=205 SIMPLE_HEIGHT=242 FULL_WIDTH=599

inner_size()
{
    xwininfo -id "$1" | sed -n 's/.*Width: *\([0-9]*\).*/\1/p;s/.*Height: *\([0-9]*\).*/\1/p' | paste -sd x
}

wm_state()
{
    xprop -id "$1" _NET_WM_STATE
}

expect_state()
{
    local state
    state="$(wm_state "$1")"
    if [[ $2 == with ]]; then
        grep -q "$3" <<<"$state" || session_fail "$3 missing: $state"
    else
        grep -q "$3" <<<"$state" && session_fail "$3 unexpected: $state"
    fi
    echo "ok   $2 $3"
}

session_start
x11_write_settings '"ShowFullWindow"=dword:00000000' '"AlwaysOnTop"=dword:00000001' '"ShowIcon"=dword:00000003' \
    -- '"LeftCorner"=dword:00000064' '"TopCorner"=dword:00000032'
x11_start_app "$exe"

# The simple desk, on top, without a taskbar button, its frame at 100,50.
x11_expect "frame corner" "$(x11_frame_corner "$main_window")" "100,50"
size="$(inner_size "$main_window")"
menu=$((${size#*x} - SIMPLE_HEIGHT))
x11_expect "simple desk" "$size" "${SIMPLE_WIDTH}x$((SIMPLE_HEIGHT + menu))"
expect_state "$main_window" with _NET_WM_STATE_ABOVE
expect_state "$main_window" with _NET_WM_STATE_SKIP_TASKBAR

# Ctrl+F: the full window, not moved.
x11_key ctrl+f
full_window_shown() { [[ "$(inner_size "$main_window")" == "${FULL_WIDTH}x$((DESIGNED_HEIGHT + menu))" ]]; }
session_wait_for "the full window" full_window_shown
x11_expect "full window" "$(inner_size "$main_window")" "${FULL_WIDTH}x$((DESIGNED_HEIGHT + menu))"
x11_expect "frame corner" "$(x11_frame_corner "$main_window")" "100,50"

# Minimised in this mode the taskbar button is the way back; restored, it goes.
xdotool windowminimize "$main_window"
session_wait_for "the iconic window" bash -c "xprop -id $main_window _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN"
session_wait_for "the taskbar button" bash -c "! xprop -id $main_window _NET_WM_STATE | grep -q SKIP_TASKBAR"
echo "ok   minimised with a taskbar button"
xdotool windowactivate "$main_window"
session_wait_for "the restored window" bash -c "! xprop -id $main_window _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN"
session_wait_for "no taskbar button" bash -c "xprop -id $main_window _NET_WM_STATE | grep -q SKIP_TASKBAR"
echo "ok   restored without a taskbar button"

# Moved by the user, minimised, then ended by the system: the place the
# window comes back to is kept.
xdotool windowmove "$main_window" 200 120
# The window manager may move the frame in steps: wait until it stays put.
last_corner="100,50"
moved_and_settled()
{
    local now
    now="$(x11_frame_corner "$main_window")"
    [[ $now != "100,50" && $now == "$last_corner" ]] && return 0
    last_corner="$now"
    sleep 0.3
    return 1
}
session_wait_for "the moved window" moved_and_settled
corner="$last_corner"
xdotool windowminimize "$main_window"
session_wait_for "the iconic window" bash -c "xprop -id $main_window _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN"
kill -TERM "$app_pid"
x11_wait_exit
saved="$(cat "$XDG_CONFIG_HOME/Zerkel/Registry.reg")"
left="$(printf '%08x' "${corner%,*}")"
top="$(printf '%08x' "${corner#*,}")"
grep -q "\"LeftCorner\"=dword:$left" <<<"$saved" || session_fail "LeftCorner for $corner not saved: $saved"
grep -q "\"TopCorner\"=dword:$top" <<<"$saved" || session_fail "TopCorner for $corner not saved: $saved"
grep -q '"ShowFullWindow"=dword:00000001' <<<"$saved" || session_fail "size mode not saved: $saved"
echo "ok   saved $corner and the full window"

# The next start puts the frame back there.
x11_start_app "$exe"
x11_expect "frame corner after restart" "$(x11_frame_corner "$main_window")" "$corner"
kill -TERM "$app_pid"
x11_wait_exit
echo "PASS"
