#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The system asks the program to end (SIGTERM, SIGINT, SIGHUP) while a message
# box or a dialog is open: the box closes as its OK, No or Cancel would, the
# main window closes, and the pocket reaches the disk.
source "$(dirname "$0")/../lib/session.sh"
exe="$1"

open_error_box()
{
    x11_type "1/0="
    x11_wait_window Error >/dev/null
}
open_error_display()
{
    x11_key ctrl+v # nothing on the clipboard is not a number
    session_wait_for "the error display" x11_titles_are "Zerkel|Zerkel"
}
open_question()
{
    x11_click_first_custom_button
    x11_wait_window Confirm >/dev/null
}
open_expression_dialog()
{
    x11_type "p"
    x11_wait_window "Enter complex expression" >/dev/null
}
open_fill_dialog()
{
    x11_open_fill_dialog >/dev/null
    x11_key Tab
    x11_type "X*2" # OK would store this formula
}


session_start
run=0
for scenario in TERM:open_error_box INT:open_error_display HUP:open_question TERM:open_expression_dialog \
    TERM:open_fill_dialog; do
    signal="${scenario%%:*}" open="${scenario#*:}"
    run=$((run + 1))
    export XDG_CONFIG_HOME="$profile/config$run"
    x11_start_app "$exe"
    for _ in 1 2 3; do
        x11_type "1+1"
        x11_key Return
    done
    "$open"
    kill -"$signal" "$app_pid"
    x11_wait_exit
    dir="$XDG_CONFIG_HOME/Zerkel"
    session_check "SIG$signal with $open: the program ends normally" '[[ $app_status == 0 ]]'
    session_check "SIG$signal with $open: three pocket rows saved" \
        '[[ $(grep -c "^Value Item[0-9]*=2" "$dir/Pocket.ini") == 3 ]] && ! grep -q "Value Item3" "$dir/Pocket.ini"'
    session_check "SIG$signal with $open: no custom button filled" '! grep -q "X\*2" "$dir/Buttons.ini"'
    session_check "SIG$signal with $open: nothing on standard error" '! grep -q "^zerkel:" "$app_stderr"'
done

# Asked to end while the start-up shows a message box (a stored value of the
# wrong type): the box closes, the program ends the normal way without
# showing its window, and its files are written.
run=$((run + 1))
export XDG_CONFIG_HOME="$profile/config$run"
x11_write_settings '"ShowIcon"="x"'
# A pocket in a layout of its own (LF line ends): written again, it has CR LF.
pocket_rewritten() { grep -q $'^Value Item0=7\r$' "$1"; }
printf '[Pocket]\nValue Item0=7\nComment Item0=3+4\n' >"$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
x11_start_app_to_box "$exe"
kill -TERM "$app_pid"
x11_wait_exit
dir="$XDG_CONFIG_HOME/Zerkel"
what="SIGTERM with a start-up message box"
session_check "$what: the program ends normally" '[[ $app_status == 0 ]]'
session_check "$what: the settings saved" 'grep -q "\"ShowIcon\"=dword:00000000" "$dir/Registry.reg"'
session_check "$what: the pocket saved" 'pocket_rewritten "$dir/Pocket.ini"'
session_check "$what: the buttons saved" '[[ -f $dir/Buttons.ini ]]'
session_check "$what: nothing on standard error" '! grep -q "^zerkel:" "$app_stderr"'
session_checks_passed
