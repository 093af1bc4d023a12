#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots shown in the README: the real program on a virtual
# display with a window manager, a fresh profile and a few calculations done,
# once in the default light look and once with the desktop's dark theme.
#   scripts/screenshot.sh [path/to/zerkel]   (default: build/zerkel)
# Writes docs/zerkel-light.png and docs/zerkel-dark.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(realpath "${1:-$root/build/zerkel}")"
[[ -x $exe ]] || { echo "no program at $exe; build it first" >&2; exit 1; }
for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps.sh" >&2; exit 1; }
done
source "$root/tests/desktop/lib/session.sh"

# Lets the window paint what was typed before it is captured.
readonly SETTLE_SECONDS=1

# One screenshot, in a subshell of its own so each gets a fresh display,
# window manager and profile. The arguments are extra environment settings.
shot()
{
  local out="$1"
  shift
  (
    session_start
    # Only the look asked for: nothing of the caller's desktop settings.
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    for setting in "$@"; do export "${setting?}"; done
    x11_start_app "$exe"
    # Three results filed in the pocket, and a calculation under way.
    x11_type "12+30="
    x11_type "7*6*5="
    x11_type "1/8="
    x11_type "355/113"
    sleep "$SETTLE_SECONDS"
    # Without time stamps, so an unchanged look gives an unchanged file.
    import -window "$main_window" -frame -define png:exclude-chunks=date,time "$out"
    kill -TERM "$app_pid"
    x11_wait_exit
  )
  echo "wrote $out"
}

if [[ -n ${ZERKEL_SHOT:-} ]]; then
  # A single extra shot, e.g. ZERKEL_SHOT=/tmp/x.png scripts/screenshot.sh build/zerkel QT_SCALE_FACTOR=2
  shot "$ZERKEL_SHOT" "${@:2}"
  exit 0
fi
mkdir -p "$root/docs"
shot "$root/docs/zerkel-light.png"
shot "$root/docs/zerkel-dark.png" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
