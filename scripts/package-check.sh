#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built package on this machine, as root: installs it with apt-get,
# checks that every file it lists is there, starts the program from its
# installed desktop entry on a virtual display (the window's class must be
# the entry's StartupWMClass, and F1 must open the installed help), then
# removes it with --purge and checks that nothing is left.
#   sudo bash scripts/package-check.sh [build-package/zerkel_<version>_<arch>.deb]
# It changes the system, so no test runs it; it refuses when zerkel is
# already installed, so it never removes an installation of yours.
set -euo pipefail
cd "$(dirname "$0")/.."
deb="$(realpath "${1:-$(ls build-package/zerkel_*.deb | head -n 1)}")"
((EUID == 0)) || { echo "run as root: it installs and removes $deb" >&2; exit 2; }
if dpkg-query -W -f='${Status}' zerkel 2>/dev/null | grep -q "ok installed"; then
    echo "zerkel is installed already; remove it first" >&2
    exit 2
fi

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
files="$(mktemp)"
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq zerkel >/dev/null 2>&1 || true; rm -f "$files"' EXIT
dpkg-query -L zerkel >"$files"
while read -r file; do
    [[ -e $file ]] || { echo "FAIL: $file is listed but missing" >&2; exit 1; }
done <"$files"
echo "ok   installed: $(grep -c . "$files") paths; Depends: $(dpkg-query -W -f='${Depends}' zerkel)"
man -w zerkel >/dev/null && echo "ok   man zerkel"

# On a virtual display, from the Exec line of the installed entry.
(
    source tests/desktop/lib/session.sh
    # The package's one desktop entry, named after the application id.
    entry="$(grep '^/usr/share/applications/.*\.desktop$' "$files")"
    [[ -f $entry ]] || session_fail "no desktop entry in the package"
    session_start
    x11_start_from_entry "$entry"
    [[ "$(readlink "/proc/$app_pid/exe")" == /usr/bin/zerkel ]] || session_fail "Exec did not start /usr/bin/zerkel"
    x11_key F1
    x11_wait_window "Zerkel Help" >/dev/null
    echo "ok   F1 opens the installed help"
    kill -TERM "$app_pid"
    x11_wait_exit
    ((app_status == 0)) || session_fail "the program ended with $app_status on SIGTERM"
)

DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq zerkel >/dev/null
trap 'rm -f "$files"' EXIT
! dpkg-query -W zerkel >/dev/null 2>&1 || { echo "FAIL: zerkel is still known to dpkg" >&2; exit 1; }
while read -r file; do
    # Folders other packages share (/usr/share/icons/...) stay.
    if [[ -e $file && ! -d $file ]] || [[ $file == /usr/share/zerkel && -e $file ]]; then
        echo "FAIL: $file is left after the purge" >&2
        exit 1
    fi
done <"$files"
echo "ok   removed with --purge; nothing of it is left"
