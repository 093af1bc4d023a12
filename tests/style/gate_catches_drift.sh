#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The formatting gate (scripts/check-format.sh) on a small tree of its own:
# it passes on a formatted source and fails, naming the file and the line,
# once one unformatted line is added; both in a git checkout and in a plain
# folder (an exported tree). A folder without sources fails too, so the gate
# never passes on nothing.
#   bash gate_catches_drift.sh <source folder>
set -euo pipefail
src="$(cd "$1" && pwd)"
gate="$src/scripts/check-format.sh"
sample=engine/Numeric.h # any source: it is formatted here before the gate runs
command -v "${CLANG_FORMAT:-clang-format}" >/dev/null || { echo "clang-format is not installed" >&2; exit 77; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# status and output of the gate on a folder
run_gate() {
    set +e
    out="$(bash "$gate" "$1" 2>&1)"
    status=$?
    set -e
}

for kind in plain git; do
    tree="$scratch/$kind"
    mkdir -p "$tree/$(dirname "$sample")"
    cp "$src/.clang-format" "$tree/"
    cp "$src/$sample" "$tree/$sample"
    "${CLANG_FORMAT:-clang-format}" -i --style=file "$tree/$sample"
    if [[ $kind == git ]]; then
        git -C "$tree" init -q
        git -C "$tree" add -A
    fi

    run_gate "$tree"
    ((status == 0)) || fail "$kind: the gate fails on a formatted source ($status): $out"

    lines=$(wc -l <"$tree/$sample")
    echo 'int  x =1;' >>"$tree/$sample"
    run_gate "$tree"
    ((status == 1)) || fail "$kind: the gate gives $status, not 1, on one unformatted line: $out"
    [[ $out == *"$sample:$((lines + 1)):"* ]] ||
        fail "$kind: the gate does not name $sample and its line $((lines + 1)): $out"
done

mkdir "$scratch/empty"
cp "$src/.clang-format" "$scratch/empty/"
run_gate "$scratch/empty"
((status == 1)) || fail "the gate gives $status, not 1, on a folder without sources: $out"

((failures == 0)) || exit 1
echo "the gate passes formatted sources and fails on one unformatted line"
