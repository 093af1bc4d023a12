#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window stands at start-up, as the X server has it. In both size
# modes a stored corner beyond the screen brings the window back so that its
# frame ends at the screen's edge. A stored value of the wrong type is
# reported, and the window still takes what was read before it and the
# defaults for the rest. Each time, what is saved is what the window showed.
source "$(dirname "$0")/../lib/session.sh"
exe="$1"

# A corner far beyond any screen, and one well inside it.
readonly BEYOND=5000 INSIDE_LEFT=100 INSIDE_TOP=50

dword()
{
    printf 'dword:%08x' "$1"
}

# The value a saved settings file holds for a name.
saved_value()
{
    grep -o "\"$1\"=dword:[0-9a-f]*" "$XDG_CONFIG_HOME/Zerkel/Registry.reg" | cut -d: -f2
}

session_start
run=0
for full in 0 1; do
    for beyond in left top; do
        run=$((run + 1))
        export XDG_CONFIG_HOME="$profile/config$run"
        what="full window $full, $beyond edge beyond the screen"
        if [[ $beyond == left ]]; then
            x11_write_settings "\"ShowFullWindow\"=$(dword "$full")" -- \
                "\"LeftCorner\"=$(dword $BEYOND)" "\"TopCorner\"=$(dword $INSIDE_TOP)"
        else
            x11_write_settings "\"ShowFullWindow\"=$(dword "$full")" -- \
                "\"LeftCorner\"=$(dword $INSIDE_LEFT)" "\"TopCorner\"=$(dword $BEYOND)"
        fi
        x11_start_app "$exe"
        read -r left top right bottom <<<"$(x11_frame_edges "$main_window")"
        if [[ $beyond == left ]]; then
            x11_expect "$what: the frame's right edge" "$right" "$SCREEN_WIDTH"
            x11_expect "$what: the frame's top edge" "$top" "$INSIDE_TOP"
        else
            x11_expect "$what: the frame's bottom edge" "$bottom" "$SCREEN_HEIGHT"
            x11_expect "$what: the frame's left edge" "$left" "$INSIDE_LEFT"
        fi
        kill -TERM "$app_pid"
        x11_wait_exit
        x11_expect "$what: saved left edge" "$(saved_value LeftCorner)" "$(printf %08x "$left")"
        x11_expect "$what: saved top edge" "$(saved_value TopCorner)" "$(printf %08x "$top")"
    done
done
# A bad value: reading stops there. Stored: the simple desk, in the taskbar,
# at 100,100; on top in the second case.
readonly DEFAULT_CORNER=10
for bad in AlwaysOnTop TopCorner; do
    run=$((run + 1))
    export XDG_CONFIG_HOME="$profile/config$run"
    what="a bad $bad"
    if [[ $bad == AlwaysOnTop ]]; then
        x11_write_settings '"ShowFullWindow"=dword:00000000' '"ShowIcon"=dword:00000000' '"AlwaysOnTop"="x"' -- \
            "\"LeftCorner\"=$(dword $INSIDE_LEFT)" "\"TopCorner\"=$(dword $INSIDE_LEFT)"
        on_top=0 corner="$DEFAULT_CORNER,$DEFAULT_CORNER"
    else
        x11_write_settings '"ShowFullWindow"=dword:00000000' '"ShowIcon"=dword:00000000' \
            '"AlwaysOnTop"=dword:00000001' -- "\"LeftCorner\"=$(dword $INSIDE_LEFT)" '"TopCorner"="x"'
        on_top=1 corner="$INSIDE_LEFT,$DEFAULT_CORNER"
    fi
    x11_start_app_to_box "$exe"
    x11_key Return
    main_window="$(x11_wait_window Zerkel "$box")"
    sleep 0.5
    x11_expect "$what: the frame's corner" "$(x11_frame_corner "$main_window")" "$corner"
    above=0
    xprop -id "$main_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && above=1
    x11_expect "$what: kept above the others" "$above" "$on_top"
    kill -TERM "$app_pid"
    x11_wait_exit
    x11_expect "$what: saved left edge" "$(saved_value LeftCorner)" "$(printf %08x "${corner%,*}")"
    x11_expect "$what: saved top edge" "$(saved_value TopCorner)" "$(printf %08x "${corner#*,}")"
    x11_expect "$what: saved size mode" "$(saved_value ShowFullWindow)" 00000000
    x11_expect "$what: saved stacking" "$(saved_value AlwaysOnTop)" "0000000$on_top"
done
echo "PASS"
