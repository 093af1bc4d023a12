# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the tests that run the real program under a headless Wayland
# compositor (with or without Xwayland). They build on the X11 helpers (waits,
# checks, the settings file) and add the compositors and what a Wayland client
# shows of itself. Source this file; call wl_start_profile first.

source "$(dirname "${BASH_SOURCE[0]}")/../../x11/lib.sh"

# The headless output's size.
readonly WL_WIDTH=1024 WL_HEIGHT=768
# Where the stored corner puts the window (a place no compositor picks by itself).
readonly STORED_LEFT=100 STORED_TOP=80

# Processes this test started, stopped at its end, newest first; and process
# groups it started (a compositor with the helpers it starts), ended whole.
wl_pids=()
wl_groups=()

wl_stop()
{
    local status=$?
    if [[ -n ${app_pid:-} ]]; then
        kill -KILL "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    local i
    for ((i = ${#wl_groups[@]} - 1; i >= 0; i--)); do
        kill -TERM -- "-${wl_groups[i]}" 2>/dev/null || true
        wait "${wl_groups[i]}" 2>/dev/null || true
    done
    for ((i = ${#wl_pids[@]} - 1; i >= 0; i--)); do
        kill "${wl_pids[i]}" 2>/dev/null || true
        wait "${wl_pids[i]}" 2>/dev/null || true
    done
    if [[ -n ${profile:-} ]]; then
        sanitizer_check || status=1
        if ((status != 0)); then
            local log
            for log in "$profile"/*.log; do
                [[ -e $log ]] || continue
                echo "---- $(basename "$log") (last lines)" >&2
                tail -n 20 "$log" >&2
            done
        fi
        rm -rf "$profile"
    fi
    exit "$status"
}

# A fresh home, profile and private runtime folder; nothing of the caller's
# desktop (display, platform, buses) reaches the program.
wl_start_profile()
{
    profile="$(mktemp -d)"
    chmod 755 "$profile"
    sanitizer_watch "$profile"
    trap wl_stop EXIT
    export HOME="$profile" XDG_CONFIG_HOME="$profile/config" XDG_RUNTIME_DIR="$profile/run"
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS \
        QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON SWAYSOCK
}

# A session bus, as every desktop has: without one, an X display that does not
# answer sends the bus library off to start one there.
wl_start_session_bus()
{
    local address_file="$profile/bus-address"
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" >/dev/null 2>&1 &
    wl_pids+=($!)
    x11_wait_for "the session bus" test -s "$address_file"
    export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$address_file")"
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
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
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
