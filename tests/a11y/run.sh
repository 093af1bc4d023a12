#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator on a virtual display with a window manager, its own
# session bus and accessibility bus, and checks its windows through AT-SPI.
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../sanitizers/watch.sh"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
sanitizer_watch "$profile"
export HOME="$profile" XDG_CONFIG_HOME="$profile/config" XDG_RUNTIME_DIR="$profile/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset QT_QPA_PLATFORM
status=0
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  # The window manager gives each new window the keyboard focus, so the keys
  # the check types reach the dialog it opened.
  openbox --sm-disable >"$HOME/openbox.log" 2>&1 &
  wm=$!
  sleep 1
  "$0" & app=$!
  status=0
  /usr/bin/python3 "$1/check_tree.py" Zerkel "$1/../.." || status=$?
  kill $app $wm $bus 2>/dev/null || true
  wait $app 2>/dev/null || true
  exit $status' "$exe" "$here" || status=$?
sanitizer_check || status=1
exit "$status"
