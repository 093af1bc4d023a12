#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon as a D-Bus notification area sees it (StatusNotifierItem and
# its dbusmenu, what desktop panels use): the real program on a virtual
# display with openbox, a private session bus and a watcher and host of our
# own (sni.py). Usage: run.sh PROGRAM APP_ID ICON_DIR CASE, where ICON_DIR
# holds the rendered icons (<n>x<n>/APP_ID.png) and CASE is one of modes,
# unfocused, menu, restore, unregister, rewatch.
exe="$1" app_id="$2" icon_dir="$3" case="$4"
source "$(dirname "$0")/tray.sh"

# The tray menu.
readonly TRAY_MENU="Restore|Preferences|About|-|Exit"
# Where the mouse is when a host asks for the menu.
readonly POINTER_X=300 POINTER_Y=200
# Where the host asks for the menu (its own icon, say).
readonly HOST_X=410 HOST_Y=330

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

tray_session
