#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short fuzz run of one target for the test suite: it starts from a copy of
# the committed seeds, so the source tree is not written, and runs for the
# given seconds. A crash, a leak or a hang fails the test; libFuzzer keeps the
# input in the artifacts directory and prints its path.
#
#   run_bounded.sh <fuzz binary> <seeds directory> <seconds> <artifacts directory> [dictionary]
set -euo pipefail
exe="$1" seeds="$2" seconds="$3" artifacts="$4" dict="${5:-}"

# A target that was not built must not pass as a target that found nothing.
[[ -x $exe ]] || { echo "FAIL: no fuzz target at $exe" >&2; exit 1; }
compgen -G "$seeds/*" >/dev/null || { echo "FAIL: no seeds in $seeds" >&2; exit 1; }

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$seeds"/* "$corpus"/
mkdir -p "$artifacts"

options=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -artifact_prefix="$artifacts/" -print_final_stats=1)
if [[ -n $dict ]]; then
    options+=(-dict="$dict")
fi
status=0
"$exe" "${options[@]}" "$corpus" || status=$?
if ((status != 0)); then
    echo "FAIL: $(basename "$exe") ended with status $status; the input that did it is in $artifacts/" >&2
fi
exit "$status"
