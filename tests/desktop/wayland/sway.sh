#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys typed on a native Wayland desktop reach the program: under a headless
# sway, with no X display, a virtual keyboard types 12+3= into the focused
# window, and the pocket saved at the end holds the result with its sum. Started
# again from a launcher, the running copy hands the launcher's activation token
# to the compositor to come forward, and the new start ends.
# Sway does not run as root: there it runs as an unprivileged user, in a
# folder of its own that the test owns for it.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
exe="$1"
readonly APP_ID=io.github.zerkel.Zerkel
readonly UNPRIVILEGED=65534

wl_start_profile
session_bus
# Sway's home and its runtime folder (where its sockets lie) are its user's.
home="$profile/sway-home"
mkdir -p "$home"
as_user=()
if (($(id -u) == 0)); then
    as_user=(setpriv --reuid="$UNPRIVILEGED" --regid="$UNPRIVILEGED" --clear-groups)
    chown "$UNPRIVILEGED:$UNPRIVILEGED" "$XDG_RUNTIME_DIR" "$home"
fi
config="$profile/sway.conf"
# No bar, no wallpaper, no X: only the window and the keyboard.
printf 'xwayland disable\noutput HEADLESS-1 resolution %dx%d\n' "$SCREEN_WIDTH" "$SCREEN_HEIGHT" >"$config"
chmod 644 "$config"

env HOME="$home" XDG_CONFIG_HOME="$home/.config" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as_user[@]}" sway --config "$config" >"$profile/sway.log" 2>&1 &
session_pids+=($!)

# The compositor's socket and the control socket it answers on.
sway_socket()
{
    local socket
    for socket in "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do
        [[ -S $socket ]] && echo "$socket" && return 0
    done
    return 1
}
wayland_socket()
{
    local socket
    for socket in "$XDG_RUNTIME_DIR"/wayland-*; do
        [[ -S $socket ]] && basename "$socket" && return 0
    done
    return 1
}
session_wait_for "sway's sockets" eval 'sway_socket >/dev/null && wayland_socket >/dev/null'
SWAYSOCK="$(sway_socket)"
export SWAYSOCK
# An absolute path: the program keeps a runtime folder of its own.
WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$(wayland_socket)"
export WAYLAND_DISPLAY
session_wait_for "sway to answer" eval "swaymsg -t get_version >/dev/null"

# The program's runtime folder must be its own user's.
app_runtime="$profile/app-run"
mkdir -m 700 "$app_runtime"

# Sway's tree names the window by the program's application id and marks it focused.
focused_app()
{
    swaymsg -t get_tree -r | python3 -c '
import json, sys
def nodes(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from nodes(child)
sys.exit(not any(n.get("app_id") == sys.argv[1] and n.get("focused") for n in nodes(json.load(sys.stdin))))
' "$APP_ID"
}

XDG_RUNTIME_DIR="$app_runtime" wl_start_app sway
session_wait_for "the window shown and focused in sway" focused_app
# Sway has no keyboard of its own here, and the seat loses its keyboard with
# the last virtual one: one kept alive meanwhile (pressing a key only at the
# end of its bounded life) gives the window the keyboard before anything is
# typed, so that no typed key races the program taking its keyboard.
wtype -s "$((SESSION_WAIT_SECONDS * 2 * 1000))" -k Shift_L &
holder_pid=$!
session_pids+=("$holder_pid")
session_wait_for "the keyboard to enter the window" grep -q 'wl_keyboard@[0-9]*\.enter(' "$app_stderr"
echo "ok   the window is sway's focused window"

wtype -d 30 '12+3='
kill "$holder_pid"
wait "$holder_pid" 2>/dev/null || true

# A launcher gives the program it starts a token to come forward with. The
# token here is made up, so sway refuses it and the focus stays where it is:
# what is ours, and checked, is that the running copy hands it on.
readonly TOKEN=zerkel-launcher-token-1
XDG_ACTIVATION_TOKEN="$TOKEN" XDG_RUNTIME_DIR="$app_runtime" "$exe" >"$profile/second.log" 2>&1 &
second_pid=$!
wait "$second_pid" && second_status=0 || second_status=$?
x11_expect "the second start's exit status" "$second_status" 0
session_wait_for "the token handed to sway" \
    grep -q "xdg_activation_v1@[0-9]*\.activate(\"$TOKEN\", wl_surface@" "$app_stderr"
echo "ok   started again: the running copy asked sway to activate it with the launcher's token"
wl_terminate_app "sway"
pocket="$XDG_CONFIG_HOME/Zerkel/Pocket.ini"
x11_expect "the pocket's first value" "$(sed -n 's/^Value Item0=\(.*\)\r$/\1/p' "$pocket")" 15
x11_expect "the pocket's first comment" "$(sed -n 's/^Comment Item0=\(.*\)\r$/\1/p' "$pocket")" 12+3
