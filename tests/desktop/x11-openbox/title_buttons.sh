#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The buttons each window offers on its title bar, as the window manager has
# them: the dialogs close only, the main window also minimises; and the
# preferences' outer size, frame included, as the window manager draws it.
source "$(dirname "$0")/../lib/session.sh"
exe="$1"

readonly PREFERENCES_OUTER_SIZE=412x379
# The fields of _MOTIF_WM_HINTS: which parts are given, then the functions and
# the decorations; the bits of minimise and maximise in each.
readonly MWM_HINTS_FUNCTIONS=1 MWM_HINTS_DECORATIONS=2
readonly MWM_FUNC_MINIMIZE=8 MWM_FUNC_MAXIMIZE=16
readonly MWM_DECOR_MINIMIZE=32 MWM_DECOR_MAXIMIZE=64

allowed_actions()
{
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -o '_NET_WM_ACTION_[A-Z_]*' | sed 's/_NET_WM_ACTION_//' | sort | paste -sd ' '
}

# Whether the window's own hints give the function or decoration bits and
# leave all of these out.
motif_leaves_out()
{
    local hints flags functions decorations
    hints="$(xprop -id "$1" _MOTIF_WM_HINTS | grep -o '=.*' | tr -d '= ')"
    [[ -n $hints ]] || return 1
    IFS=, read -r flags functions decorations _ <<<"$hints"
    ((flags & MWM_HINTS_FUNCTIONS && flags & MWM_HINTS_DECORATIONS)) || return 1
    ! ((functions & $2)) && ! ((decorations & $3))
}

# The window asks for a close box only: its hints leave out minimise and
# maximise, and the window manager offers it closing but no maximising.
# (openbox keeps minimise on every window whatever its hints say; a window
# manager that follows the hints drops it.)
expect_close_only()
{
    local actions hints
    actions="$(allowed_actions "$2")"
    hints="$(xprop -id "$2" _MOTIF_WM_HINTS)"
    grep -qw CLOSE <<<"$actions" || session_fail "$1 cannot be closed: $actions"
    grep -qw 'MAXIMIZE_[A-Z]*' <<<"$actions" && session_fail "$1 offers maximise: $actions"
    motif_leaves_out "$2" "$MWM_FUNC_MINIMIZE" "$MWM_DECOR_MINIMIZE" || session_fail "$1 asks for minimise: $hints"
    motif_leaves_out "$2" "$MWM_FUNC_MAXIMIZE" "$MWM_DECOR_MAXIMIZE" || session_fail "$1 asks for maximise: $hints"
    echo "ok   $1: $actions; $hints"
}

outer_size()
{
    local width height
    read -r _ _ width height <<<"$(x11_frame_rect "$1")"
    echo "${width}x$height"
}

session_start
x11_start_app "$exe"

actions="$(allowed_actions "$main_window")"
grep -qw MINIMIZE <<<"$actions" || session_fail "the main window cannot be minimised: $actions"
grep -qw CLOSE <<<"$actions" || session_fail "the main window cannot be closed: $actions"
echo "ok   main window: $actions"

x11_type "p"
dialog="$(x11_wait_window "Enter complex expression")"
expect_close_only "expression dialog" "$dialog"
x11_key Escape
x11_wait_titles "Zerkel"

dialog="$(x11_open_fill_dialog)"
expect_close_only "fill dialog" "$dialog"
x11_key Escape
x11_wait_titles "Zerkel"

x11_key ctrl+o
dialog="$(x11_wait_window Preferences)"
expect_close_only "preferences" "$dialog"
size="$(outer_size "$dialog")"
x11_expect "preferences' outer size" "$size" "$PREFERENCES_OUTER_SIZE"
x11_key Escape
x11_wait_titles "Zerkel"

# Help, About: the last item of the menu.
x11_key alt+h
sleep 0.3
x11_key Up Return
dialog="$(x11_wait_window About)"
expect_close_only "about box" "$dialog"
x11_key Return
x11_wait_titles "Zerkel"
