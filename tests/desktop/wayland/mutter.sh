#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a GNOME desktop's compositor: headless mutter, which starts
# Xwayland as a GNOME session does. There the program runs as an X client, so
# what it asks of the window manager arrives: "Always on top" and a window kept
# out of the taskbar show in the window's state as mutter keeps it, and the
# window stands at the stored corner and, moved, saves where it then stands; a
# second start brings the minimised window of the first back in front.
# The checks run as the command mutter starts, with the displays it made;
# mutter ends when they do.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

if [[ ${1:-} == --inside ]]; then
    exe="$2" profile="$ZERKEL_TEST_PROFILE"
    inside_stop()
    {
        local status=$?
        if [[ -n ${app_pid:-} ]]; then
            kill -KILL "$app_pid" 2>/dev/null || true
            wait "$app_pid" 2>/dev/null || true
        fi
        echo "$status" >"$profile/inside.status"
    }
    trap inside_stop EXIT
    [[ -n ${DISPLAY:-} ]] || session_fail "mutter started no Xwayland"
    echo "mutter's displays: X $DISPLAY, Wayland $WAYLAND_DISPLAY"
    session_wait_for "mutter to manage the X display" session_wm_running
    # On top, shown nowhere but on the screen.
    wl_store_settings '"ShowIcon"=dword:00000003' '"AlwaysOnTop"=dword:00000001'
    wl_start_app mutter
    session_wait_for "mutter to manage a window titled Zerkel" x11_find_window Zerkel
    window="$(x11_find_window Zerkel)"
    grep -q 'xdg_toplevel' "$app_stderr" && session_fail "the program spoke Wayland although an X display was there"
    echo "ok   the window is an X window that mutter manages"
    window_state_has()
    {
        xprop -id "$window" _NET_WM_STATE | grep -q "$1"
    }
    session_wait_for "_NET_WM_STATE_ABOVE" window_state_has _NET_WM_STATE_ABOVE
    echo "ok   always on top: the window's state has _NET_WM_STATE_ABOVE"
    session_wait_for "_NET_WM_STATE_SKIP_TASKBAR" window_state_has _NET_WM_STATE_SKIP_TASKBAR
    echo "ok   shown in no taskbar: the window's state has _NET_WM_STATE_SKIP_TASKBAR"
    deadline=$((SECONDS + SESSION_WAIT_SECONDS))
    until [[ $(x11_frame_corner "$window") == "$STORED_LEFT,$STORED_TOP" ]]; do
        ((SECONDS < deadline)) ||
            session_fail "the frame stands at $(x11_frame_corner "$window"), not at $STORED_LEFT,$STORED_TOP"
        sleep "$SESSION_POLL_SECONDS"
    done
    echo "ok   the frame stands at the stored corner $STORED_LEFT,$STORED_TOP"
    # Moved elsewhere, it saves where it then stands.
    xdotool windowmove "$window" $((STORED_LEFT + 90)) $((STORED_TOP + 70))
    frame_moved() { [[ $(x11_frame_corner "$window") != "$STORED_LEFT,$STORED_TOP" ]]; }
    session_wait_for "the window to move" frame_moved
    IFS=, read -r moved_left moved_top <<<"$(x11_frame_corner "$window")"
    echo "ok   moved: the frame stands at $moved_left,$moved_top"
    wl_terminate_app "under mutter"
    x11_expect "under mutter: saved left edge" "$(wl_saved_value LeftCorner)" "$(printf %08x "$moved_left")"
    x11_expect "under mutter: saved top edge" "$(wl_saved_value TopCorner)" "$(printf %08x "$moved_top")"
    # Minimised with its taskbar button, then started again as from GNOME's
    # launcher: the running copy comes back in front and the new one ends.
    wl_store_settings '"ShowIcon"=dword:00000000' '"AlwaysOnTop"=dword:00000000'
    wl_start_app mutter-again
    session_wait_for "mutter to manage a window titled Zerkel" x11_find_window Zerkel
    window="$(x11_find_window Zerkel)"
    xdotool windowminimize "$window"
    session_wait_for "the window minimised" window_state_has _NET_WM_STATE_HIDDEN
    "$exe" >"$profile/second.log" 2>&1 &
    second_pid=$!
    window_shown() { ! window_state_has _NET_WM_STATE_HIDDEN; }
    session_wait_for "the window back on the screen" window_shown
    wait "$second_pid" && second_status=0 || second_status=$?
    x11_expect "under mutter: the second start's exit status" "$second_status" 0
    session_wait_for "the window to be active" x11_is_active "$window"
    echo "ok   started again: the minimised window is back and active"
    wl_terminate_app "under mutter, the first copy"
    exit 0
fi

exe="$1"
readonly MUTTER_SECONDS=180
wl_start_profile
export ZERKEL_TEST_PROFILE="$profile"
# A session bus of its own, as the desktop has; mutter runs this script again
# inside, as the command of its session.
# In a process group of its own, so that the bus and Xwayland end with it
# whatever happens.
setsid dbus-run-session -- mutter --headless --wayland --virtual-monitor "${SCREEN_WIDTH}x${SCREEN_HEIGHT}" \
    -- bash "$here/mutter.sh" --inside "$exe" >"$profile/mutter.log" 2>&1 &
mutter_pid=$!
session_groups+=("$mutter_pid")
# Mutter ends when its command does, and the session's bus with it.
deadline=$((SECONDS + MUTTER_SECONDS))
while kill -0 "$mutter_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || session_fail "the checks under mutter did not end"
    sleep "$SESSION_POLL_SECONDS"
done
[[ -s $profile/inside.status ]] || session_fail "mutter ended before its checks; its log: $(tail -n 20 "$profile/mutter.log")"
grep -a '^ok \|^FAIL\|^mutter' "$profile/mutter.log" || true
[[ $(cat "$profile/inside.status") == 0 ]] || session_fail "the checks under mutter failed (status $(cat "$profile/inside.status"))"
