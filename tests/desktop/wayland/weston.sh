#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a headless weston, as on a Wayland desktop. With Xwayland
# there it runs as an X client: its window is an X window. Weston's X window
# manager places X windows itself, at the X screen's origin, announces no
# frames and reports a window's place differently from one showing to the
# next, so the stored corner stays as it was (where the window stands is
# checked under mutter, which keeps X places true). Without Xwayland it runs
# natively: it shows its window, ends normally when the system asks, saves the
# pocket, and leaves the stored corner alone (a Wayland client cannot learn
# where it stands). A platform the user names wins, and an X display that does
# not answer leaves the program on Wayland.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
exe="$1"
readonly SOCKET=zerkel-weston

start_weston()
{
    local log="$profile/weston-$1.log"
    weston --backend=headless-backend.so "${@:2}" --socket="$SOCKET" --idle-time=0 --log="$log" \
        --width="$SCREEN_WIDTH" --height="$SCREEN_HEIGHT" >"$profile/weston-$1.out" 2>&1 &
    weston_pid=$!
    session_pids+=("$weston_pid")
    session_wait_for "weston's socket" test -S "$XDG_RUNTIME_DIR/$SOCKET"
    export WAYLAND_DISPLAY="$SOCKET"
    weston_log="$log"
}

stop_weston()
{
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
    unset WAYLAND_DISPLAY DISPLAY
}

xwayland_display()
{
    sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_log" | tail -n 1
}

wl_start_profile
# A session bus, as every desktop has: without one, an X display that does not
# answer sends the bus library off to start one there.
session_bus

# ---- with Xwayland: an X client
start_weston xwayland --xwayland
has_xwayland_display() { [[ -n $(xwayland_display) ]]; }
session_wait_for "Xwayland's display" has_xwayland_display
DISPLAY="$(xwayland_display)"
export DISPLAY
wl_store_settings '"ShowIcon"=dword:00000000' '"AlwaysOnTop"=dword:00000000'
wl_start_app xcb
session_wait_for "an X window titled Zerkel on $DISPLAY" wl_x_window_shown Zerkel
grep -q 'xdg_toplevel' "$app_stderr" && session_fail "the program spoke Wayland although an X display was there"
echo "ok   with Xwayland: the window is an X window on $DISPLAY"
wl_terminate_app "with Xwayland"
# Weston's window manager puts the window where it likes and tells it a
# different place each time: the stored corner is kept.
wl_expect_stored_corner "with Xwayland"

# The user's own platform wins over the X display, named in the environment
# or on the command line.
for how in variable option; do
    export XDG_CONFIG_HOME="$profile/config-$how"
    wl_store_settings
    if [[ $how == variable ]]; then
        what="QT_QPA_PLATFORM=wayland"
        QT_QPA_PLATFORM=wayland wl_start_app "$how"
    else
        what="-platform wayland"
        wl_start_app "$how" -platform wayland
    fi
    session_wait_for "a Wayland window" wl_native_window_shown
    [[ -z $(wl_x_windows_titled Zerkel) ]] || session_fail "$what: the program made an X window"
    echo "ok   $what: a Wayland window, no X window"
    wl_terminate_app "$what"
done
stop_weston

# ---- without Xwayland: a Wayland client
start_weston native
export XDG_CONFIG_HOME="$profile/config-native"
wl_store_settings '"ShowIcon"=dword:00000000' '"AlwaysOnTop"=dword:00000001'
wl_store_pocket
wl_start_app native
session_wait_for "a Wayland window" wl_native_window_shown
echo "ok   without Xwayland: the window is a Wayland window"
wl_terminate_app "without Xwayland"
session_wait_for "the pocket saved" wl_pocket_saved
echo "ok   without Xwayland: the pocket saved"
wl_expect_stored_corner "without Xwayland"
x11_expect "without Xwayland: always on top kept" "$(wl_saved_value AlwaysOnTop)" 00000001

# An X display nobody answers on: the program starts on Wayland all the same.
export XDG_CONFIG_HOME="$profile/config-stale" DISPLAY=":$((900 + RANDOM % 99))"
wl_store_settings
wl_start_app stale
session_wait_for "a Wayland window" wl_native_window_shown
echo "ok   DISPLAY=$DISPLAY without a server: a Wayland window"
wl_terminate_app "stale DISPLAY"
stop_weston
