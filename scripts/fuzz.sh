#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in a
# build directory outside the source tree, then fuzzes one target or each in
# turn.
#
#   scripts/fuzz.sh [target|all] [seconds] [more libFuzzer options...]
#   scripts/fuzz.sh seconds [more libFuzzer options...]     (all targets)
#
# The targets are the fuzz/fuzz_<target>.cpp files, by <target> (default: all,
# each for the given seconds, default 60). The work goes to $ZERKEL_FUZZ_DIR
# (default ${TMPDIR:-/tmp}/zerkel-fuzz): the build, a corpus per target that
# starts from the seeds in fuzz/corpus/<target>/ and grows between runs, and
# the inputs that crashed or hung in artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
for source in fuzz/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  targets+=("${name#fuzz_}")
done
# A number alone first means every target for that long, as the script took it before.
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  set -- all "$@"
fi
which="${1:-all}"
seconds="${2:-60}"
shift $(($# < 2 ? $# : 2))
work="${ZERKEL_FUZZ_DIR:-${TMPDIR:-/tmp}/zerkel-fuzz}"
build="$work/build"

if [[ "$which" != all ]]; then
  if [[ ! " ${targets[*]} " =~ " $which " ]]; then
    echo "unknown fuzz target '$which'; known: ${targets[*]}" >&2
    exit 2
  fi
  targets=("$which")
fi

# The fuzz preset, in a build directory outside the source tree.
cmake --preset fuzz -B "$build"
# All targets: the plain core library is built too, so clang's warnings are
# checked on it as well.
cmake --build "$build" -j2

status=0
for target in "${targets[@]}"; do
  corpus="$work/corpus/$target"
  artifacts="$work/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  cp -n fuzz/corpus/"$target"/* "$corpus"/
  options=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -artifact_prefix="$artifacts/" -print_final_stats=1)
  if [[ -f "fuzz/$target.dict" ]]; then
    options+=(-dict="fuzz/$target.dict")
  fi
  echo "== fuzz_$target for $seconds seconds"
  "$build/fuzz/fuzz_$target" "${options[@]}" "$@" "$corpus" || status=$?
done
exit "$status"
