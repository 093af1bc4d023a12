#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured and built build folder (into a
# folder of its own, so nothing of the build changes) and has lintian check
# it: any error or warning fails, and overrides count only as the package
# ships them, each with its reason.
#   bash scripts/lintian-check.sh [build folder [cpack]]     (default: build, cpack)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
cpack="${2:-cpack}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb="$(ls "$work"/zerkel_*.deb)"
echo "built $(basename "$deb")"
contents="$(dpkg-deb -c "$deb")"
grep -q ' \./usr/share/doc/zerkel/copyright$' <<<"$contents" || { echo "no copyright file in the package" >&2; exit 1; }
# --pedantic and --info are not asked for: they flag matters of taste.
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "lintian: no errors, no warnings"
