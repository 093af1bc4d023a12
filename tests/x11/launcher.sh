#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program started as a desktop starts it: from the Exec line of
# its installed desktop entry. Its window must carry the class the entry's
# StartupWMClass names, and the installed program must find its installed
# help (F1 opens it).
#   launcher.sh <cmake> <build directory> <application id> <bindir> <datadir>
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
cmake="$1" build="$2" app_id="$3" bindir="$4" datadir="$5"

x11_start
prefix="$profile/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/$datadir/applications/$app_id.desktop"
[[ -f $entry ]] || x11_fail "no desktop entry at $entry"

entry_value()
{
    sed -n "s/^$1=//p" "$entry" | head -n 1
}

# A launcher runs the Exec line with the program looked up in PATH; our entry
# has no field codes (the calculator opens no files).
exec_line="$(entry_value Exec)"
[[ $exec_line != *%* ]] || x11_fail "unexpected field code in Exec=$exec_line"
read -ra command <<<"$exec_line"
export PATH="$prefix/$bindir:$PATH"
[[ "$(command -v "${command[0]}")" == "$prefix/$bindir/"* ]] || x11_fail "Exec=$exec_line is not the installed program"

app_stderr="$profile/stderr"
(cd / && exec "${command[@]}") 2>"$app_stderr" &
app_pid=$!
main_window="$(x11_wait_window Zerkel)"
echo "ok   started from Exec=$exec_line"

wm_class="$(xprop -id "$main_window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')"
startup_wm_class="$(entry_value StartupWMClass)"
[[ -n $wm_class && $wm_class == "$startup_wm_class" ]] ||
    x11_fail "window class '$wm_class' is not the entry's StartupWMClass '$startup_wm_class'"
echo "ok   WM_CLASS class $wm_class matches StartupWMClass"

# The help beside the build is not beside the installed program: F1 shows
# that the installed program finds its own.
x11_key F1
x11_wait_window "Zerkel Help" >/dev/null
echo "ok   the installed program opens its installed help"
