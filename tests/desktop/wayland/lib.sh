# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for the tests that run the real program under a headless Wayland
# compositor (with or without Xwayland). They build on the session library
# (profile, bus, waits, checks, the X window helpers and the settings file) and
# add what a Wayland client shows of itself. Source this file; call
# wl_start_profile first. The compositor's output is the virtual screen's size
# (SCREEN_WIDTH x SCREEN_HEIGHT).

source "$(dirname "${BASH_SOURCE[0]}")/../lib/session.sh"

# Where the stored corner puts the window (a place no compositor picks by itself).
readonly STORED_LEFT=100 STORED_TOP=80

# The session's fresh profile, which a compositor run as another user (sway
# does not run as root) may enter to read its configuration.
wl_start_profile()
{
    session_profile
    # A Wayland client's first window starts the EGL driver, which is built
    # without frame pointers: only the slow unwinder follows a leak's stack
    # through it to the library lsan.supp names (a short run's cost).
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
    chmod 755 "$profile"
    mkdir -p "$XDG_CONFIG_HOME"
}

# The stored settings: full window, the given Showing values, the corner at
# STORED_LEFT, STORED_TOP.
wl_store_settings()
{
    x11_write_settings '"ShowFullWindow"=dword:00000001' "$@" -- \
        "\"LeftCorner\"=$(printf 'dword:%08x' $STORED_LEFT)" "\"TopCorner\"=$(printf 'dword:%08x' $STORED_TOP)"
}

# The value a saved settings file holds for a name, as its 8 hex digits.
wl_saved_value()
{
    grep -o "\"$1\"=dword:[0-9a-f]*" "$XDG_CONFIG_HOME/Zerkel/Registry.reg" | cut -d: -f2
}

# Expects the saved settings to hold the stored corner still, the check named
# by its first argument.
wl_expect_stored_corner()
{
    x11_expect "$1: stored left edge kept" "$(wl_saved_value LeftCorner)" "$(printf %08x $STORED_LEFT)"
    x11_expect "$1: stored top edge kept" "$(wl_saved_value TopCorner)" "$(printf %08x $STORED_TOP)"
}

# A pocket written by hand with LF line ends: the program writes it back with
# CR LF, so its line ends show that it was saved.
wl_store_pocket()
{
    printf '[Pocket]\nValue Item0=7\nComment Item0=3+4\n' >"$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
}

wl_pocket_saved()
{
    grep -q $'^Value Item0=7\r$' "$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
}

# Starts the program, named for its log, with the arguments after the name
# and the environment as it is; it logs the Wayland requests and events it
# sees, if it speaks Wayland, to $app_stderr.
wl_start_app()
{
    app_stderr="$profile/app-$1.log"
    : >"$app_stderr"
    WAYLAND_DEBUG=client "$exe" "${@:2}" 2>"$app_stderr" &
    app_pid=$!
}

# The program shows its main window as a Wayland client: it titled a toplevel
# and drew into it after the compositor's first configure.
wl_native_window_shown()
{
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Zerkel")' "$app_stderr" &&
        grep -q 'xdg_surface@[0-9]*\.ack_configure' "$app_stderr" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$app_stderr"
}

# The window ids of X windows titled exactly so, anywhere in the tree.
wl_x_windows_titled()
{
    xwininfo -root -tree 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\":.*/\1/p"
}

wl_x_window_shown()
{
    local id
    for id in $(wl_x_windows_titled "$1"); do
        x11_is_viewable "$id" && return 0
    done
    return 1
}

# Asks the program to end as the system does, and expects the normal end.
wl_terminate_app()
{
    kill -TERM "$app_pid"
    x11_wait_exit
    x11_expect "$1: exit status after SIGTERM" "$app_status" 0
}
