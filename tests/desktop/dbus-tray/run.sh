#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon as a D-Bus notification area sees it (StatusNotifierItem and
# its dbusmenu, what desktop panels use): the real program on a virtual
# display with openbox, a private session bus and a watcher and host of our
# own (sni.py). Usage: run.sh PROGRAM APP_ID ICON_DIR CASE, where ICON_DIR
# holds the rendered icons (<n>x<n>/APP_ID.png) and CASE is one of modes,
# unfocused, menu, restore, unregister, rewatch; or one of what an odd or
# hostile program on the bus may send (probe.py): properties, methods, group,
# echo, tokens, hung, point, dialogs, ending, noguard.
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

# What the program must still do under a flood of calls: the memory a few
# dozen calls of a megabyte may leave behind, and how soon a key is handled
# while the notification area hangs.
readonly TOKEN_CALLS=40 WARM_UP_CALLS=4 MAX_GROWTH_KB=16384
readonly KEY_SECONDS=1
# A point a host may give: the ends of its numbers.
readonly INT_MIN=-2147483648 INT_MAX=2147483647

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
expect_sum_in_pocket()
{
    xdotool windowactivate --sync "$main_window"
    x11_settle_focus
    x11_type "1+2="
    close_main_window
    x11_expect "the pocket" "$(pocket_values)" 3
}

resident_kb()
{
    awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"
}

# Whether the window titled $1 shows within $2 seconds; its id to stdout.
shows_within()
{
    local title="$1" limit="$2" start id
    start="$(date +%s%N)"
    until id="$(x11_find_window "$title")"; do
        (($(date +%s%N) - start < limit * 1000000000)) || return 1
        sleep 0.02
    done
    echo "$id"
}

# A menu property is answered whatever is asked, and at once.
case_properties()
{
    start_with_item 2
    probe properties "$item"
    close_main_window
}

# Every method of the three interfaces is on the bus and answers.
case_methods()
{
    start_with_item 2
    probe methods "$item" "$app_id"
    # The ContextMenu call opened the menu.
    session_wait_for "the tray menu" has_popup_menu
    x11_key Escape
    session_wait_for "the tray menu to close" no_popup_menu
    expect_sum_in_pocket
}

# One id asked for a million times is answered once, and the window goes on.
case_group()
{
    start_with_item 2
    probe group "$item"
    expect_sum_in_pocket
}

# An error does not repeat a megabyte back.
case_echo()
{
    start_with_item 2
    probe echo "$app_id"
    close_main_window
}

# Activation tokens of a megabyte each leave nothing behind.
case_tokens()
{
    # A sanitized build keeps freed memory back for a while to catch its use;
    # here that would count as growth.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0"
    start_with_item 2
    probe tokens "$app_id" "$WARM_UP_CALLS" >/dev/null
    local before after
    before="$(resident_kb)"
    probe tokens "$app_id" "$TOKEN_CALLS"
    after="$(resident_kb)"
    echo "note: resident $before kB before, $after kB after"
    ((after - before < MAX_GROWTH_KB)) ||
        session_fail "$TOKEN_CALLS tokens of a megabyte grew the program by $((after - before)) kB"
    echo "ok   $TOKEN_CALLS tokens of a megabyte grew the program by less than $MAX_GROWTH_KB kB"
    expect_sum_in_pocket
}

# A notification area that hangs (its watcher stopped) holds nothing up: the
# icon's click, the running copy's Activate, a key and a second start.
case_hung()
{
    start_with_item 2
    xdotool windowactivate --sync "$main_window"
    x11_settle_focus
    # A stopped watcher would not end with the session.
    trap 'wake_watcher; session_stop' EXIT
    kill -STOP "$sni_pid"
    sni activate "$item"
    probe activate "$app_id" &
    local activate_pid=$!
    x11_key ctrl+o
    local preferences
    preferences="$(shows_within Preferences "$KEY_SECONDS")" ||
        session_fail "the key was not handled within $KEY_SECONDS s while the notification area hangs"
    echo "ok   a key is handled within $KEY_SECONDS s while the notification area hangs"
    wait "$activate_pid" || session_fail "Activate failed while the notification area hangs"
    echo "ok   Activate answered"
    x11_key Escape
    x11_wait_hidden "$preferences" "the preferences"
    local first_pid="$app_pid"
    x11_launch "$exe"
    x11_wait_exit
    x11_expect "a second start's status while the notification area hangs" "$app_status" 0
    app_pid="$first_pid"
    kill -CONT "$sni_pid"
    expect_sum_in_pocket
}

# The menu a host asks for at a point far off every screen opens on the screen.
case_point()
{
    start_with_item 2
    sni context "$item" "$INT_MIN" "$INT_MAX"
    session_wait_for "the tray menu" has_popup_menu
    local popup x y width height
    popup="$(popup_menus | head -n 1)"
    read -r x y width height <<<"$(xwininfo -id "$popup" |
        sed -n -e 's/.*Absolute upper-left [XY]: *//p' -e 's/^ *Width: *//p' -e 's/^ *Height: *//p' | paste -sd ' ')"
    ((x >= 0 && y >= 0 && x + width <= SCREEN_WIDTH && y + height <= SCREEN_HEIGHT)) ||
        session_fail "the tray menu opened at $x,$y (${width}x$height), off the ${SCREEN_WIDTH}x$SCREEN_HEIGHT screen"
    echo "ok   the tray menu asked for at $INT_MIN,$INT_MAX opens on the screen, at $x,$y"
    x11_key Escape
    x11_wait_hidden "$popup" "the tray menu"
    expect_sum_in_pocket
}

# With a dialog open, the tray's commands that open dialogs bring it forward.
case_dialogs()
{
    start_with_item 2
    sni click "$item" Preferences
    local preferences
    preferences="$(x11_wait_window Preferences)"
    sni click "$item" Preferences
    sni click "$item" About
    # Asked after the clicks, answered after they were acted on.
    sni menu "$item" >/dev/null
    x11_expect "the program's windows" "$(x11_titles | sort | paste -sd '|')" "Preferences|Zerkel"
    session_wait_for "the preferences in front" x11_is_active "$preferences"
    echo "ok   the open preferences come forward"
    x11_key Escape
    x11_wait_hidden "$preferences" "the preferences"
    close_main_window
}

# Ending, with a failure to save waiting in a box: the program no longer
# offers itself, and a second start waits for it to end, then runs.
case_ending()
{
    mkdir -p "$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
    start_with_item 2
    send_close
    local box
    box="$(x11_wait_window Zerkel "$main_window")"
    session_wait_for "the item to leave before the box" sni_unregistered "$item"
    echo "ok   the item left before the files were written"
    probe ending "$app_id"
    local first_pid="$app_pid"
    x11_launch "$exe"
    local second_pid="$app_pid"
    sleep 2
    kill -0 "$second_pid" || session_fail "the second start ended while the first was ending"
    x11_expect "windows while the first copy ends" "$(x11_titles | paste -sd '|')" Zerkel
    echo "ok   the second start waits"
    xdotool windowactivate --sync "$box"
    x11_key Return
    app_pid="$first_pid"
    x11_wait_exit
    x11_expect "the first copy's status" "$app_status" 0
    app_pid="$second_pid"
    main_window="$(x11_wait_window Zerkel)"
    echo "ok   the second start runs once the first has ended"
    rmdir "$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
    expect_sum_in_pocket
}

# Neither the lock (a link stands in its place) nor a bus: nothing would keep a
# second copy off the files, so the program says so and ends. With a bus it runs.
case_noguard()
{
    mkdir -p "$XDG_CONFIG_HOME/Zerkel"
    ln -s "$profile/elsewhere" "$XDG_CONFIG_HOME/Zerkel/.lock"
    x11_launch "$exe"
    x11_wait_window Error >/dev/null
    x11_key Return
    x11_wait_exit
    x11_expect "status with neither lock nor bus" "$app_status" 3
    grep -q "^zerkel: .*\.lock.*no session bus" "$app_stderr" || session_fail "no reason given: $(cat "$app_stderr")"
    echo "ok   the reason is given: $(cat "$app_stderr")"
    [[ ! -e $XDG_CONFIG_HOME/Zerkel/Registry.reg ]] || session_fail "the refused copy wrote its settings"
    session_bus
    x11_start_app "$exe"
    echo "ok   with a bus the program runs"
    expect_sum_in_pocket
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
if [[ $case != noguard ]]; then
    session_bus
    sni_start
fi
"case_$case"
