#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon as a D-Bus notification area sees it (StatusNotifierItem and
# its dbusmenu, what desktop panels use): the real program on a virtual
# display with openbox, a private session bus and a watcher and host of our
# own (sni.py). Usage: run.sh PROGRAM APP_ID ICON_DIR CASE, where ICON_DIR
# holds the rendered icons (<n>x<n>/APP_ID.png) and CASE is one of modes,
# unfocused, menu, restore, unregister, rewatch.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../lib/session.sh"
exe="$1" app_id="$2" icon_dir="$3" case="$4"

# The ShowIcon values (taskbar only, tray only, both, none) and the tray menu.
readonly MODES_WITH_ICON="1 2" MODES_WITHOUT_ICON="0 3"
readonly TRAY_MENU="Restore|Preferences|About|-|Exit"
# How long a closing window may stay shown before Alt+F4 counts as lost.
readonly CLOSE_RETRY_SECONDS=5
# Where the mouse is when a host asks for the menu.
readonly POINTER_X=300 POINTER_Y=200
# Where the host asks for the menu (its own icon, say).
readonly HOST_X=410 HOST_Y=330

# Debian's interpreter, which has the D-Bus and GLib bindings of its packages.
readonly PYTHON=/usr/bin/python3

sni()
{
    "$PYTHON" "$here/sni.py" "$@"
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
    x11_wait_exit
    x11_expect "exit status" "$app_status" 0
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

# The registration follows the table of modes from the start, and the item
# leaves the bus with the program.
case_modes()
{
    local mode item
    for mode in $MODES_WITH_ICON $MODES_WITHOUT_ICON; do
        : >"$sni_log"
        write_mode "$mode"
        x11_start_app "$exe"
        if [[ " $MODES_WITH_ICON " == *" $mode "* ]]; then
            session_wait_for "the item of mode $mode" sni_registered
            item="$(sni_item)"
            echo "ok   mode $mode registers $item"
            close_main_window
            session_wait_for "the item of mode $mode to leave" sni_unregistered "$item"
            echo "ok   mode $mode: the item leaves with the program"
        else
            close_main_window
            ! sni_registered || session_fail "mode $mode registered an item: $(cat "$sni_log")"
            echo "ok   mode $mode registers no item"
        fi
    done
}

# A window that never gets the focus still has its icon.
case_unfocused()
{
    write_mode 1
    start_unfocused
    session_wait_for "the item" sni_registered
    ! x11_is_active "$main_window" || session_fail "the window manager gave the window the focus"
    echo "ok   registered without the focus"
}

# The menu as a host lists it, its items chosen there, the icon's name, and the
# popup a host may ask for instead.
case_menu()
{
    # The icon installed in the user's theme, as the package installs it.
    export XDG_DATA_HOME="$HOME/.local/share"
    local theme="$XDG_DATA_HOME/icons/hicolor" size
    for size in 16 32 48; do
        mkdir -p "$theme/${size}x$size/apps"
        cp "$icon_dir/${size}x$size/$app_id.png" "$theme/${size}x$size/apps/"
    done
    printf '[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps,32x32/apps,48x48/apps\n' >"$theme/index.theme"
    for size in 16 32 48; do
        printf '\n[%sx%s/apps]\nSize=%s\nType=Fixed\n' "$size" "$size" "$size" >>"$theme/index.theme"
    done

    write_mode 2
    x11_start_app "$exe"
    session_wait_for "the item" sni_registered
    local item
    item="$(sni_item)"
    x11_expect "exported menu" "$(sni menu "$item" | paste -sd '|')" "$TRAY_MENU"
    x11_expect "icon name" "$(sni property "$item" IconName)" "$app_id"
    x11_expect "tooltip" "$(sni tooltip "$item")" Zerkel
    # Pixels too, for a host that does not look the name up: the sizes the
    # theme has.
    x11_expect "icon pixmaps" "$(sni pixmaps "$item" | sort -n | paste -sd ' ')" "16x16 32x32 48x48"

    sni click "$item" About
    local about
    about="$(x11_wait_window About)"
    x11_key Return
    x11_wait_hidden "$about" "the About box"
    echo "ok   About from the host's menu"

    # The pointer elsewhere: the menu opens where the host says.
    xdotool mousemove "$POINTER_X" "$POINTER_Y"
    sni context "$item" "$HOST_X" "$HOST_Y"
    session_wait_for "the tray menu" has_popup_menu
    local popup
    popup="$(popup_menus | head -n 1)"
    x11_expect "tray menu at the host's point" \
        "$(xwininfo -id "$popup" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd ,)" "$HOST_X,$HOST_Y"
    x11_key Escape
    x11_wait_hidden "$popup" "the tray menu"

    # Written only at the end: the settings file as given has no window size,
    # and there was no custom buttons file.
    local files="$XDG_CONFIG_HOME/Zerkel"
    [[ ! -e $files/Buttons.ini ]] || session_fail "the custom buttons were written before the end"
    sni click "$item" Exit
    x11_wait_exit
    x11_expect "exit status after Exit" "$app_status" 0
    grep -q '"ShowFullWindow"' "$files/Registry.reg" || session_fail "the settings were not written"
    [[ -s $files/Buttons.ini ]] || session_fail "the custom buttons were not written"
    echo "ok   Exit from the host's menu saved the files"
}

# The host's click and the menu's Restore bring a minimised window back.
case_restore()
{
    write_mode 1
    x11_start_app "$exe"
    session_wait_for "the item" sni_registered
    local item
    item="$(sni_item)"
    minimise
    sni activate "$item"
    session_wait_for "the window restored by Activate" is_normal
    echo "ok   Activate restores the window"
    minimise
    sni click "$item" Restore
    session_wait_for "the window restored by Restore" is_normal
    echo "ok   Restore from the host's menu restores the window"
    close_main_window
}

# "None" chosen in the preferences the host's menu opens: the icon goes at the
# next minimise, and its item leaves the bus while the program runs on.
case_unregister()
{
    write_mode 2
    x11_start_app "$exe"
    session_wait_for "the item" sni_registered
    local item
    item="$(sni_item)"
    sni click "$item" Preferences
    local preferences
    preferences="$(x11_wait_window Preferences)"
    # From OK, backwards past the always-on-top box to the last place, "None",
    # chosen with the space bar; then OK.
    x11_key shift+Tab shift+Tab space alt+o
    x11_wait_hidden "$preferences" "the preferences"
    sni_registered_now "$item" || session_fail "the item left before the next minimise"
    minimise
    session_wait_for "the item to leave" sni_unregistered "$item"
    kill -0 "$app_pid" || session_fail "the program ended"
    echo "ok   the item leaves when the mode says so"
    xdotool windowactivate "$main_window"
    session_wait_for "the restored window" is_normal
    close_main_window
    grep -q '"ShowIcon"=dword:00000003' "$XDG_CONFIG_HOME/Zerkel/Registry.reg" || session_fail "None was not stored"
}

# A notification area that starts again (the panel restarted) learns of the
# icon again; the item it lists is the one the program still has.
case_rewatch()
{
    write_mode 2
    x11_start_app "$exe"
    session_wait_for "the item" sni_registered
    local item
    item="$(sni_item)"
    kill "$sni_pid"
    wait "$sni_pid" 2>/dev/null || true
    mv "$sni_log" "$sni_log.first"
    sni_start
    session_wait_for "the item registered with the new watcher" sni_registered
    x11_expect "the item registered again" "$(sni_item)" "$item"
    x11_expect "exported menu after the restart" "$(sni menu "$item" | paste -sd '|')" "$TRAY_MENU"
    close_main_window
}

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
session_bus
sni_start
"case_$case"
