#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What an odd or hostile program on the session bus may send the program's
# tray item, its menu and its running-copy service (probe.py), and what the
# program must still do meanwhile. Usage: hostile.sh PROGRAM APP_ID ICON_DIR
# CASE, CASE one of properties, methods, group, echo, tokens, hung, point,
# dialogs, ending, noguard.
exe="$1" app_id="$2" icon_dir="$3" case="$4"
source "$(dirname "$0")/tray.sh"

# What the program must still do under a flood of calls: the memory a few
# dozen calls of a megabyte may leave behind, and how soon a key is handled
# while the notification area hangs.
readonly TOKEN_CALLS=40 WARM_UP_CALLS=4 MAX_GROWTH_KB=16384
readonly KEY_SECONDS=1
# A point a host may give: the ends of its numbers.
readonly INT_MIN=-2147483648 INT_MAX=2147483647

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
    expect_sum_in_pocket term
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
    expect_sum_in_pocket term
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

tray_session
