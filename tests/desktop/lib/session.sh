# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The one library of the tests that start the real program from a shell
# script, and of the scripts that show it on a virtual desktop: a fresh
# profile of its own for each test, and on demand a virtual display, a window
# manager (openbox), a tray host (trayer), a session bus and the accessibility
# bus. Each part is waited for until it answers, never for a fixed time.
# Everything started here ends, and the profile goes, when the script ends.
#
# Source this file, then call session_profile (no display) or session_start
# [--tray] [--bus] [--a11y] (profile, display and window manager, plus what is
# asked). The x11_* functions of windows.sh, sourced with it, read and drive
# the windows as a user would.

set -euo pipefail

# How long a part of the session, a window, or the end of the program may take.
readonly SESSION_WAIT_SECONDS=20
readonly SESSION_POLL_SECONDS=0.1
# The virtual screen.
readonly SCREEN_WIDTH=1024 SCREEN_HEIGHT=768
# Where the tests' shared files lie (the sanitizers' leak suppressions).
session_tests_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# The helpers started for the session, ended in the reverse order; and those
# started in a process group of their own (a compositor with the servers it
# starts), ended whole before them.
session_pids=()
session_groups=()

session_fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Repeats the command until it succeeds; fails the test after the wait.
session_wait_for()
{
    local what="$1"
    shift
    local deadline=$((SECONDS + SESSION_WAIT_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || session_fail "timed out waiting for $what"
        sleep "$SESSION_POLL_SECONDS"
    done
}

# ---- sanitizer reports ---------------------------------------------------------------
# The program's standard error is often kept in a file the test reads or
# throws away, and a program killed at the end of a test leaves no exit
# status. So the reports of a sanitized build go to files of their own, and
# the test fails when one is there. A build without sanitizers writes none.

sanitizer_watch()
{
    sanitizer_logs="$1/sanitizer"
    # Leaks inside third-party libraries are not ours (see lsan.supp); ctest
    # passes the file already, a script run by hand gets it here.
    case ":${LSAN_OPTIONS-}:" in
    *:suppressions=*) ;;
    *) export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$session_tests_dir/sanitizers/lsan.supp" ;;
    esac
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$sanitizer_logs"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$sanitizer_logs"
}

# Prints every report written since sanitizer_watch and fails if there was one.
sanitizer_check()
{
    local log found=0
    for log in "${sanitizer_logs:?call sanitizer_watch first}".*; do
        [[ -e $log ]] || continue
        # A process killed while its leak check ran at exit leaves only the
        # checker's note that it could not stop a thread: no finding.
        if ! grep -qv -e '^==[0-9]*==Unable to get registers from thread [0-9]*\.$' -e '^$' "$log"; then
            continue
        fi
        echo "FAIL: sanitizer report ($log):" >&2
        cat "$log" >&2
        found=1
    done
    return "$found"
}

# A check that counts its failure and lets the test go on, so one run reports
# every check; session_checks_passed ends the test with the count.
session_failures=0
session_check()
{
    if eval "$2"; then
        echo "ok   $1"
    else
        echo "FAIL $1"
        session_failures=$((session_failures + 1))
    fi
}

session_checks_passed()
{
    ((session_failures == 0))
}

# ---- the session ---------------------------------------------------------------------

# A fresh home and profile in a temporary directory ($profile), with nothing
# of the caller's session: no display, no bus, no platform or accessibility
# choice. Sanitizer reports of every program started from here on are watched.
session_profile()
{
    profile="$(mktemp -d)"
    sanitizer_watch "$profile"
    trap session_stop EXIT
    export HOME="$profile" XDG_CONFIG_HOME="$profile/config" XDG_RUNTIME_DIR="$profile/run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_SESSION_TYPE SWAYSOCK DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM \
        QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
}

session_stop()
{
    local status=$?
    # A program left running at this point failed its test; it need not end gracefully.
    if [[ -n ${app_pid:-} ]]; then
        kill -KILL "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    local i
    for ((i = ${#session_groups[@]} - 1; i >= 0; --i)); do
        kill -TERM -- "-${session_groups[i]}" 2>/dev/null || true
        wait "${session_groups[i]}" 2>/dev/null || true
    done
    for ((i = ${#session_pids[@]} - 1; i >= 0; --i)); do
        kill "${session_pids[i]}" 2>/dev/null || true
        wait "${session_pids[i]}" 2>/dev/null || true
    done
    if [[ -n ${profile:-} ]]; then
        sanitizer_check || status=1
        # What the parts of the session (and the program, where a test keeps
        # its log there) said, when the test failed.
        local log
        for log in "$profile"/*.log; do
            if ((status != 0)) && [[ -s $log ]]; then
                echo "---- ${log##*/}" >&2
                tail -n 20 "$log" >&2
            fi
        done
        rm -rf "$profile"
    fi
    exit "$status"
}

# A virtual display; the server picks a free display number, so tests may run
# side by side. It must not reset when its last client leaves: the checks
# that it answers would otherwise make it refuse the next client while it
# starts over. The toolkit is told to use it.
session_display()
{
    local display_file="$profile/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp -noreset 3>"$display_file" 2>"$profile/xvfb.log" &
    session_pids+=($!)
    session_wait_for "the virtual display" test -s "$display_file"
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
    session_wait_for "the display to answer" session_display_answers
    export QT_QPA_PLATFORM=xcb
}

session_display_answers()
{
    xdpyinfo >/dev/null 2>&1
}

# openbox, ready once it has announced itself on the root window.
session_wm()
{
    openbox --sm-disable >"$profile/openbox.log" 2>&1 &
    session_pids+=($!)
    session_wait_for "the window manager" session_wm_running
}

session_wm_running()
{
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# trayer, ready once it owns the tray selection of the screen.
session_tray()
{
    trayer >"$profile/trayer.log" 2>&1 &
    session_pids+=($!)
    session_wait_for "the tray host" session_selection_owned _NET_SYSTEM_TRAY_S0
}

# Whether a client owns the X selection named.
session_selection_owned()
{
    python3 - "$1" <<'PYTHON'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
display = x.XOpenDisplay(None)
owned = display and x.XGetSelectionOwner(display, x.XInternAtom(display, sys.argv[1].encode(), 0))
sys.exit(0 if owned else 1)
PYTHON
}

# A session bus of the test's own, ready once it answers.
session_bus()
{
    local address_file="$profile/bus"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file" 2>"$profile/bus.log" &
    session_pids+=($!)
    session_wait_for "the session bus" test -s "$address_file"
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$address_file")"
    export DBUS_SESSION_BUS_ADDRESS
    session_wait_for "the session bus to answer" session_bus_answers
}

session_bus_answers()
{
    session_bus_call / org.freedesktop.DBus.GetId >/dev/null
}

session_bus_call()
{
    dbus-send --session --print-reply --dest="${DEST:-org.freedesktop.DBus}" "$@" 2>/dev/null
}

# The accessibility bus beside the session bus, ready once it gives its
# address; programs started from here on are read through it.
session_a11y_bus()
{
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$profile/at-spi.log" 2>&1 &
    session_pids+=($!)
    session_wait_for "the accessibility bus" session_a11y_ready
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
}

session_a11y_ready()
{
    # Asked only once it is there: a call to a missing name would have the
    # bus start a launcher of its own.
    session_bus_call /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
        grep -q 'boolean true' &&
        DEST=org.a11y.Bus session_bus_call /org/a11y/bus org.a11y.Bus.GetAddress | grep -q 'string "unix:'
}

# Profile, display and window manager; --tray, --bus and --a11y (with its
# session bus) add those.
session_start()
{
    local tray=0 bus=0 a11y=0 option
    for option in "$@"; do
        case $option in
        --tray) tray=1 ;;
        --bus) bus=1 ;;
        --a11y) bus=1 a11y=1 ;;
        *) session_fail "session_start: unknown option $option" ;;
        esac
    done
    session_profile
    session_display
    session_wm
    ((tray == 0)) || session_tray
    ((bus == 0)) || session_bus
    ((a11y == 0)) || session_a11y_bus
}

# Reading and driving the windows as a user would.
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"
