# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the D-Bus tray tests share (run.sh, hostile.sh): the real program on a
# virtual display with openbox, a private session bus and a watcher and host
# of our own (sni.py), and the calls of odd and hostile programs (probe.py).
# Source it with the script's arguments PROGRAM APP_ID ICON_DIR CASE set as
# $exe, $app_id, $icon_dir and $case, then call tray_session.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/session.sh"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The ShowIcon values (taskbar only, tray only, both, none).
readonly MODES_WITH_ICON="1 2" MODES_WITHOUT_ICON="0 3"
# How long a closing window may stay shown before Alt+F4 counts as lost.
readonly CLOSE_RETRY_SECONDS=5

# Debian's interpreter, which has the D-Bus and GLib bindings of its packages.
readonly PYTHON=/usr/bin/python3

sni()
{
    "$PYTHON" "$here/sni.py" "$@"
}

# Lets a stopped watcher go on, keeping the status the script ends with.
wake_watcher()
{
    local status=$?
    kill -CONT "$sni_pid" 2>/dev/null || true
    return "$status"
}

probe()
{
    "$PYTHON" "$here/probe.py" "$@"
}

# The watcher on the session's bus, before the program starts: Qt looks for
# the watcher once, when the program makes its first tray icon.
sni_start()
{
    sni_log="$profile/notification-area.log"
    "$PYTHON" "$here/sni.py" watch "$sni_log" 2>"$profile/watcher.log" &
    sni_pid=$!
    session_pids+=("$sni_pid")
    session_wait_for "the notification area" grep -qsx ready "$sni_log"
}

# The name of the item the program registered last.
sni_item()
{
    sed -n 's/^registered //p' "$sni_log" | tail -n 1
}

sni_registered()
{
    grep -q '^registered ' "$sni_log"
}

sni_registered_now()
{
    ! sni_unregistered "$1"
}

sni_unregistered()
{
    grep -qx "unregistered $1" "$sni_log"
}

# Starts the program without waiting for it to take the focus.
start_unfocused()
{
    x11_launch "$exe"
    session_wait_for "the main window" main_window_mapped
    main_window="$(x11_find_window Zerkel)"
}

main_window_mapped()
{
    local id
    id="$(x11_find_window Zerkel)" && x11_is_viewable "$id"
}

write_mode()
{
    x11_write_settings "\"ShowIcon\"=dword:0000000$1"
}

# Ends the program from the keyboard and expects a clean end.
close_main_window()
{
    send_close
    x11_wait_exit
    x11_expect "exit status" "$app_status" 0
}

# Closes the main window from the keyboard, without waiting for the end.
send_close()
{
    xdotool windowactivate --sync "$main_window"
    # A window just brought back from minimised lost the key now and then.
    x11_settle_focus
    x11_key alt+F4
    # Closing hides the window at once. Still shown after a while, with the
    # program running, the key went nowhere: it is sent once more. A window
    # that refuses to close refuses again, and a late first key finds none.
    local deadline=$((SECONDS + CLOSE_RETRY_SECONDS))
    while kill -0 "$app_pid" 2>/dev/null && x11_is_viewable "$main_window" && ((SECONDS < deadline)); do
        sleep "$SESSION_POLL_SECONDS"
    done
    if kill -0 "$app_pid" 2>/dev/null && x11_is_viewable "$main_window"; then
        echo "note: Alt+F4 went nowhere; sent again"
        xdotool windowactivate --sync "$main_window"
        x11_settle_focus
        x11_key alt+F4
    fi
}

window_state()
{
    xprop -id "$main_window" WM_STATE _NET_WM_STATE
}

is_normal()
{
    local state
    state="$(window_state)"
    grep -q 'window state: Normal' <<<"$state" && ! grep -q _NET_WM_STATE_HIDDEN <<<"$state"
}

minimise()
{
    xdotool windowminimize "$main_window"
    session_wait_for "the minimised window" bash -c "! xprop -id $main_window WM_STATE | grep -q 'window state: Normal'"
}

# The program's viewable popups on the screen (windows the window manager
# does not manage), one id a line.
popup_menus()
{
    local id info
    for id in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'); do
        info="$(xwininfo -id "$id" 2>/dev/null)" || continue
        grep -q IsViewable <<<"$info" && grep -q 'Override Redirect State: yes' <<<"$info" &&
            xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"Zerkel"' && echo "$id"
    done
    return 0
}

has_popup_menu()
{
    [[ -n "$(popup_menus)" ]]
}

no_popup_menu()
{
    ! has_popup_menu
}

# Starts the program in mode $1 and waits for its item: its name in $item.
start_with_item()
{
    write_mode "$1"
    x11_start_app "$exe"
    session_wait_for "the item" sni_registered
    item="$(sni_item)"
}

# The values in the pocket file, newest first, on one line.
pocket_values()
{
    sed -n 's/^Value Item[0-9]*=\([^\r]*\)\r\?$/\1/p' "$XDG_CONFIG_HOME/Zerkel/Pocket.ini" | paste -sd ' '
}

# The program still takes keys: a sum lands in the pocket, which is written
# when it ends.
# With "term", the system ends it (SIGTERM) instead of the user.
expect_sum_in_pocket()
{
    xdotool windowactivate --sync "$main_window"
    x11_settle_focus
    x11_type "1+2="
    if [[ ${1:-} == term ]]; then
        # The signal reaches the program by another way than the keys: they
        # are given the time a window is given to take the focus.
        x11_settle_focus
        kill -TERM "$app_pid"
        x11_wait_exit
        x11_expect "exit status after SIGTERM" "$app_status" 0
    else
        close_main_window
    fi
    x11_expect "the pocket" "$(pocket_values)" 3
}

# The session of the case: a display with openbox and, unless the case is
# about having none, the bus with the notification area on it; then the case.
tray_session()
{
    session_profile
    if [[ $case == unfocused ]]; then
        # Focus-stealing prevention: openbox gives new windows no focus.
        wm_config="$profile/wm-config"
        mkdir -p "$wm_config/openbox"
        sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' /etc/xdg/openbox/rc.xml >"$wm_config/openbox/rc.xml"
        export XDG_CONFIG_DIRS="$wm_config"
    fi
    session_display
    session_wm
    if [[ $case != noguard ]]; then
        session_bus
        sni_start
    fi
    "case_$case"
}
