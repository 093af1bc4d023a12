# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The program's windows as a user meets them on the virtual desktop of
# session.sh, which sources this file: found by their titles as the window
# manager shows them, typed at, clicked, and waited for.

# The main window's height below its menu bar: client area and status bar.
readonly DESIGNED_HEIGHT=391

# Starts the program in the background; its standard error goes to
# $app_stderr.
x11_launch()
{
    app_stderr="$profile/stderr"
    "$1" 2>"$app_stderr" &
    app_pid=$!
}

# Starts the program and waits for its main window.
x11_start_app()
{
    x11_launch "$1"
    main_window="$(x11_wait_window Zerkel)"
    x11_settle_focus
}

# The window manager marks a window active before the program has taken the
# focus event; on a loaded machine a key sent at once can be lost. Called
# after a window is given the focus and before keys are sent to it.
x11_settle_focus()
{
    sleep 0.5
}

# The value of a key of a desktop entry: desktop_entry_value <entry> <key>.
desktop_entry_value()
{
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# Starts the program where its start shows a message box (a dialog titled
# as the program) before the main window; the box's id goes to $box.
x11_start_app_to_box()
{
    x11_launch "$1"
    box="$(x11_wait_window Zerkel)"
    xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
        session_fail "no message box at start-up; windows: $(x11_titles | paste -sd '|')"
}

# Starts the program as a launcher starts it: the Exec line of its desktop
# entry, the program looked up in PATH, from the root folder. Its window must
# carry the class the entry's StartupWMClass names, which is how a desktop
# knows the window for the entry's.
x11_start_from_entry()
{
    local entry="$1" exec_line command wm_class startup_wm_class
    exec_line="$(desktop_entry_value "$entry" Exec)"
    # Our entry has no field codes (the calculator opens no files).
    [[ $exec_line != *%* ]] || session_fail "unexpected field code in Exec=$exec_line"
    read -ra command <<<"$exec_line"
    app_stderr="$profile/stderr"
    (cd / && exec "${command[@]}") 2>"$app_stderr" &
    app_pid=$!
    main_window="$(x11_wait_window Zerkel)"
    echo "ok   started from Exec=$exec_line"

    wm_class="$(xprop -id "$main_window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')"
    startup_wm_class="$(desktop_entry_value "$entry" StartupWMClass)"
    [[ -n $wm_class && $wm_class == "$startup_wm_class" ]] ||
        session_fail "window class '$wm_class' is not the entry's StartupWMClass '$startup_wm_class'"
    echo "ok   WM_CLASS class $wm_class matches StartupWMClass"
}

# The windows the window manager manages, one id a line.
x11_clients()
{
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true
}

# The title the window manager shows for a window (_NET_WM_NAME).
x11_title()
{
    xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# The titles of all managed windows, sorted, one a line.
x11_titles()
{
    local id
    for id in $(x11_clients); do
        x11_title "$id"
    done | LC_ALL=C sort
}

# The id of the newest managed window titled exactly so, other than the one
# given second.
x11_find_window()
{
    local id found=""
    for id in $(x11_clients); do
        [[ "$(x11_title "$id")" == "$1" && $id != "${2:-}" ]] && found="$id"
    done
    [[ -n $found ]] && echo "$found"
}

# Waits for a window titled exactly so (other than the one given second), and
# for it to have the focus, so keys typed next reach it. Prints its id.
x11_wait_window()
{
    local title="$1" except="${2:-}" id=""
    local deadline=$((SECONDS + SESSION_WAIT_SECONDS))
    until id="$(x11_find_window "$title" "$except")" && x11_is_active "$id"; do
        ((SECONDS < deadline)) || session_fail "no focused window titled '$title'; windows: $(x11_titles | paste -sd '|')"
        sleep "$SESSION_POLL_SECONDS"
    done
    echo "$id"
}

# Whether the X server shows a window: it and all its parents are mapped.
x11_is_viewable()
{
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Waits until a window, named second for the message, is shown no more.
x11_wait_hidden()
{
    session_wait_for "$2 to close" x11_is_hidden "$1"
}

x11_is_hidden()
{
    ! x11_is_viewable "$1"
}

x11_is_active()
{
    local active
    active="$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*' || true)"
    [[ -n $active ]] && (($1 == active))
}

# Checks the titles of all managed windows, given sorted and joined by "|".
x11_expect_titles()
{
    local got
    got="$(x11_titles | paste -sd '|')"
    [[ "$got" == "$1" ]] || session_fail "window titles: expected '$1', got '$got'"
    echo "ok   titles $1"
}

# Waits until the managed windows have exactly these titles.
x11_wait_titles()
{
    session_wait_for "the windows '$1'" x11_titles_are "$1"
}

x11_titles_are()
{
    [[ "$(x11_titles | paste -sd '|')" == "$1" ]]
}

# Types characters or presses keys at the window that has the focus.
x11_type()
{
    xdotool type --delay 30 "$1"
}

x11_key()
{
    xdotool key --delay 30 "$@"
}

# Clicks at a point of the main window's client area, given below its menu
# bar (the designed coordinates of the controls).
x11_click_client()
{
    local x="$1" y="$2" height
    height="$(xdotool getwindowgeometry "$main_window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')"
    local menu=$((height - DESIGNED_HEIGHT))
    xdotool mousemove --window "$main_window" "$x" $((menu + y)) click 1
}

# Where the first custom button is drawn, in the client area.
readonly CUSTOM_BUTTON_X=540 CUSTOM_BUTTON_Y=20

x11_click_first_custom_button()
{
    x11_click_client "$CUSTOM_BUTTON_X" "$CUSTOM_BUTTON_Y"
}

# Checks one value: what, got, expected.
x11_expect()
{
    [[ "$2" == "$3" ]] || session_fail "$1: expected '$3', got '$2'"
    echo "ok   $1 $3"
}

# The frame the window manager draws around a window, as it announces it:
# "left right top bottom" (none before it has announced one).
x11_frame_extents()
{
    local extents
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)"
    echo "${extents:-0 0 0 0}"
}

# The outer edges of what the user sees of a window, frame included, as the X
# server has them: "left top right bottom", right and bottom exclusive.
x11_frame_edges()
{
    local info x y width height left right top bottom
    info="$(xwininfo -id "$1")"
    x="$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")"
    y="$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")"
    width="$(sed -n 's/^ *Width: *\([0-9]*\).*/\1/p' <<<"$info")"
    height="$(sed -n 's/^ *Height: *\([0-9]*\).*/\1/p' <<<"$info")"
    read -r left right top bottom <<<"$(x11_frame_extents "$1")"
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

# The frame's top-left corner on the screen, as "x,y".
x11_frame_corner()
{
    local left top
    read -r left top _ <<<"$(x11_frame_edges "$1")"
    echo "$left,$top"
}

# The outer rectangle of a window, frame included: "x y width height".
x11_frame_rect()
{
    local left top right bottom
    read -r left top right bottom <<<"$(x11_frame_edges "$1")"
    echo "$left $top $((right - left)) $((bottom - top))"
}

# Writes the settings file of the profile in $XDG_CONFIG_HOME: the Showing
# values, "--", then the Position values, each given as a line of the file,
# such as '"LeftCorner"=dword:00000064'.
x11_write_settings()
{
    local dir="$XDG_CONFIG_HOME/Zerkel" line
    mkdir -p "$dir"
    {
        printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Showing]\r\n'
        for line in "$@"; do
            if [[ $line == -- ]]; then
                printf '\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\Zerkel\\Position]\r\n'
            else
                printf '%s\r\n' "$line"
            fi
        done
        printf '\r\n'
    } >"$dir/Registry.reg"
}

# Opens the fill dialog of the first custom button, which while empty first
# asks whether to fill it (yes), and prints the dialog's id.
x11_open_fill_dialog()
{
    x11_click_first_custom_button
    x11_wait_window Confirm >/dev/null
    x11_key Return
    x11_wait_window "Fill all fields"
}

# Waits for the program to end; its exit status goes to $app_status.
x11_wait_exit()
{
    local deadline=$((SECONDS + SESSION_WAIT_SECONDS))
    while kill -0 "$app_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || session_fail "the program did not end; windows: $(x11_titles | paste -sd '|')"
        sleep "$SESSION_POLL_SECONDS"
    done
    app_status=0
    wait "$app_pid" || app_status=$?
    app_pid=""
}
