#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The captions the window manager shows are the program's own, exactly: no
# application name appended to a dialog's or a message box's title.
source "$(dirname "$0")/../lib/session.sh"
exe="$1"

session_start
x11_start_app "$exe"
x11_expect_titles "Zerkel"

# An error of the program's own: "Divide by zero".
x11_type "1/0="
x11_wait_window Error >/dev/null
x11_expect_titles "Error|Zerkel"
x11_key Return
x11_wait_titles "Zerkel"

# The default error display: a paste of nothing is not a number.
x11_key ctrl+v
session_wait_for "the error display" x11_titles_are "Zerkel|Zerkel"
x11_expect_titles "Zerkel|Zerkel"
x11_key Return
x11_wait_titles "Zerkel"

x11_type "p"
x11_wait_window "Enter complex expression" >/dev/null
x11_expect_titles "Enter complex expression|Zerkel"
x11_key Escape
x11_wait_titles "Zerkel"

# An empty custom button asks first, then opens the fill dialog.
x11_click_first_custom_button
x11_wait_window Confirm >/dev/null
x11_expect_titles "Confirm|Zerkel"
x11_key Return
x11_wait_window "Fill all fields" >/dev/null
x11_expect_titles "Fill all fields|Zerkel"
x11_key Escape
x11_wait_titles "Zerkel"
