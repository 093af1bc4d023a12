#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window-manager tests on a virtual display of their own with openbox
# as the window manager. The tests start the tray host themselves.
set -euo pipefail
exe="$1"
shift
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
export HOME="$profile" XDG_CONFIG_HOME="$profile/config" XDG_RUNTIME_DIR="$profile/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The X11 tray, not a desktop bus's notifier service from the caller's session.
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  openbox --sm-disable 2>/dev/null & wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  status=0
  "$0" "$@" || status=$?
  kill $wm 2>/dev/null || true
  wait $wm 2>/dev/null || true
  exit $status' "$exe" "$@"
