#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help asked for from a dialog can be read while the dialog stays open:
# it opens clear of the dialog (or above it), scrolls, closes from the window
# manager and opens again, for each dialog that offers help.
source "$(dirname "$0")/../lib/session.sh"
exe="$1"

readonly HELP_TITLE="Zerkel Help"
# The middle of the expression dialog's Help button, in its client area.
readonly EXPRESSION_HELP_X=325 EXPRESSION_HELP_Y=74
readonly WHEEL_UP=4 WHEEL_DOWN=5 WHEEL_STEPS=5
# How far into the help's view the wheel is turned, from its outer side.
readonly WHEEL_INSET=60

# Whether the first window lies above the second in the stacking order.
stacked_above()
{
    local order
    order="$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')"
    local i=0 first=-1 second=-1 id
    for id in $order; do
        (($1 == id)) && first=$i
        (($2 == id)) && second=$i
        ((i += 1))
    done
    ((first > second && second >= 0))
}

# What the window shows, as a checksum of its pixels.
picture()
{
    import -window "$1" png:- 2>/dev/null | md5sum
}

# The help window's view moves under the mouse wheel.
scrolls()
{
    local help="$1" dialog="$2" before hx hy hw hh dx px
    read -r hx hy hw hh <<<"$(x11_frame_rect "$help")"
    read -r dx _ <<<"$(x11_frame_rect "$dialog")"
    # On the help's side away from the dialog.
    if ((hx < dx)); then px=$WHEEL_INSET; else px=$((hw - WHEEL_INSET)); fi
    xdotool mousemove --window "$help" "$px" $((hh / 2))
    for button in $WHEEL_DOWN $WHEEL_UP; do
        before="$(picture "$help")"
        xdotool click --repeat "$WHEEL_STEPS" --delay 50 "$button"
        sleep 0.5
        [[ "$(picture "$help")" != "$before" ]] && return 0
    done
    return 1
}

# With the dialog open, the help it opened is usable; closed from the window
# manager it goes, and the dialog's own key or button brings it back.
check_help_beside()
{
    local what="$1" dialog="$2" ask="$3" help
    help="$(x11_wait_window "$HELP_TITLE")"
    local h d
    h="$(x11_frame_rect "$help")"
    d="$(x11_frame_rect "$dialog")"
    read -r hx hy hw hh <<<"$h"
    read -r dx dy dw dh <<<"$d"
    if ((hx < dx + dw && dx < hx + hw && hy < dy + dh && dy < hy + hh)); then
        stacked_above "$help" "$dialog" || session_fail "$what: the help ($h) opens under the dialog ($d)"
        echo "ok   $what: the help ($h) opens above the dialog ($d)"
    else
        echo "ok   $what: the help ($h) opens beside the dialog ($d)"
    fi
    scrolls "$help" "$dialog" || session_fail "$what: the help does not scroll while the dialog is open"
    echo "ok   $what: the help scrolls"

    x11_key alt+F4
    session_wait_for "$what: the help to close" bash -c "! xprop -root _NET_CLIENT_LIST | grep -q \"$(printf '0x%x' "$help")\b\""
    x11_find_window "$what" >/dev/null || session_fail "$what: the dialog closed with the help"
    echo "ok   $what: the help closes from the window manager"

    xdotool windowactivate --sync "$dialog"
    session_wait_for "$what to be active again" x11_is_active "$dialog"
    $ask
    help="$(x11_wait_window "$HELP_TITLE")"
    echo "ok   $what: the help opens again"
    x11_key alt+F4
    session_wait_for "$what: the help to close" bash -c "! xprop -root _NET_CLIENT_LIST | grep -q \"$(printf '0x%x' "$help")\b\""
    xdotool windowactivate --sync "$dialog"
    session_wait_for "$what to be active again" x11_is_active "$dialog"
}

press_f1()
{
    x11_key F1
}

click_expression_help()
{
    xdotool mousemove --window "$dialog" "$EXPRESSION_HELP_X" "$EXPRESSION_HELP_Y" click 1
}

session_start
x11_start_app "$exe"

x11_type "p"
dialog="$(x11_wait_window "Enter complex expression")"
click_expression_help
check_help_beside "Enter complex expression" "$dialog" click_expression_help
x11_key Escape
x11_wait_titles "Zerkel"

x11_key ctrl+o
dialog="$(x11_wait_window Preferences)"
press_f1
check_help_beside Preferences "$dialog" press_f1
x11_key Escape
x11_wait_titles "Zerkel"

dialog="$(x11_open_fill_dialog)"
press_f1
check_help_beside "Fill all fields" "$dialog" press_f1
x11_key Escape
x11_wait_titles "Zerkel"
