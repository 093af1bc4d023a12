#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program started as a desktop starts it: from the Exec line of
# its installed desktop entry. Its window must carry the class the entry's
# StartupWMClass names, and the installed program must find its installed
# help (F1 opens it).
#   launcher.sh <cmake> <build directory> <application id> <bindir> <datadir>
source "$(dirname "$0")/../lib/session.sh"
cmake="$1" build="$2" app_id="$3" bindir="$4" datadir="$5"

session_start
prefix="$profile/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/$datadir/applications/$app_id.desktop"
[[ -f $entry ]] || session_fail "no desktop entry at $entry"

# A launcher looks the program up in PATH.
export PATH="$prefix/$bindir:$PATH"
read -r program _ <<<"$(desktop_entry_value "$entry" Exec)"
[[ "$(command -v "$program")" == "$prefix/$bindir/"* ]] || session_fail "Exec=$program is not the installed program"
x11_start_from_entry "$entry"

# The help beside the build is not beside the installed program: F1 shows
# that the installed program finds its own.
x11_key F1
x11_wait_window "Zerkel Help" >/dev/null
echo "ok   the installed program opens its installed help"
