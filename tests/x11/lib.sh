# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the tests that drive the real program on a virtual X display
# with a real window manager: what only a desktop shows (window titles, what
# happens when the system ends the program) is checked as a user would see it.
# Source this file; call x11_start first.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../sanitizers/watch.sh"

# How long a window, or the end of the program, may take to appear.
readonly X11_WAIT_SECONDS=20
readonly X11_POLL_SECONDS=0.1
# The main window's height below its menu bar: client area and status bar.
readonly DESIGNED_HEIGHT=391
# The virtual screen.
readonly SCREEN_WIDTH=1024 SCREEN_HEIGHT=768

x11_fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

x11_stop()
{
    local status=$?
    # A program left running at this point failed its test; it need not end gracefully.
    if [[ -n ${app_pid:-} ]]; then
        kill -KILL "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    local pid
    for pid in ${wm_pid:-} ${xvfb_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n ${profile:-} ]]; then
        sanitizer_check || status=1
        rm -rf "$profile"
    fi
    exit "$status"
}

# Starts a virtual display (the server picks a free display number, so tests
# may run side by side) and openbox on it, with a fresh home and profile.
x11_start()
{
    profile="$(mktemp -d)"
    sanitizer_watch "$profile"
    trap x11_stop EXIT
    export HOME="$profile" XDG_CONFIG_HOME="$profile/config" XDG_RUNTIME_DIR="$profile/run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON DBUS_SESSION_BUS_ADDRESS

    local display_file="$profile/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp 3>"$display_file" 2>"$profile/xvfb.log" &
    xvfb_pid=$!
    x11_wait_for "the virtual display" test -s "$display_file"
    export DISPLAY=":$(head -n 1 "$display_file")"

    openbox --sm-disable >"$profile/openbox.log" 2>&1 &
    wm_pid=$!
    x11_wait_for "the window manager" x11_wm_running
}

x11_wm_running()
{
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Repeats the command until it succeeds; fails the test after the wait.
x11_wait_for()
{
    local what="$1"
    shift
    local deadline=$((SECONDS + X11_WAIT_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || x11_fail "timed out waiting for $what"
        sleep "$X11_POLL_SECONDS"
    done
}

# Starts the program; its standard error goes to $app_stderr.
x11_start_app()
{
    app_stderr="$profile/stderr"
    "$1" 2>"$app_stderr" &
    app_pid=$!
    main_window="$(x11_wait_window Zerkel)"
    # The window manager marks the window active before the program has taken
    # the focus event; on a loaded machine a key sent at once can be lost.
    sleep 0.5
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
    local deadline=$((SECONDS + X11_WAIT_SECONDS))
    until id="$(x11_find_window "$title" "$except")" && x11_is_active "$id"; do
        ((SECONDS < deadline)) || x11_fail "no focused window titled '$title'; windows: $(x11_titles | paste -sd '|')"
        sleep "$X11_POLL_SECONDS"
    done
    echo "$id"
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
    [[ "$got" == "$1" ]] || x11_fail "window titles: expected '$1', got '$got'"
    echo "ok   titles $1"
}

# Checks one value: what, got, expected.
x11_expect()
{
    [[ "$2" == "$3" ]] || x11_fail "$1: expected '$3', got '$2'"
    echo "ok   $1 $3"
}

# Waits until the managed windows have exactly these titles.
x11_wait_titles()
{
    x11_wait_for "the windows '$1'" x11_titles_are "$1"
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

# The frame the window manager draws around a window, as it announces it:
# "left right top bottom".
x11_frame_extents()
{
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,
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
    local edges
    read -r -a edges <<<"$(x11_frame_edges "$1")"
    echo "${edges[0]},${edges[1]}"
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

# Waits for the program to end; its exit status goes to $app_status.
x11_wait_exit()
{
    local deadline=$((SECONDS + X11_WAIT_SECONDS))
    while kill -0 "$app_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || x11_fail "the program did not end; windows: $(x11_titles | paste -sd '|')"
        sleep "$X11_POLL_SECONDS"
    done
    app_status=0
    wait "$app_pid" || app_status=$?
    app_pid=""
}
