#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in a build
# directory of their own, then fuzzes the expression analyzer.
#
#   scripts/fuzz.sh [seconds] [more libFuzzer options...]    (default 60 seconds)
#
# The corpus grows in fuzz-build/corpus/evaluate between runs; inputs that
# crash or hang are written to fuzz-build/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build=fuzz-build

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZERKEL_WERROR=ON \
  -DZERKEL_BUILD_GUI=OFF -DZERKEL_BUILD_TESTS=OFF -DZERKEL_BUILD_BENCH=OFF -DZERKEL_BUILD_FUZZ=ON
# All targets: the plain core library is built too, so clang's warnings are
# checked on it as well.
cmake --build "$build" -j2

corpus="$build/corpus/evaluate"
artifacts="$build/artifacts"
mkdir -p "$corpus" "$artifacts"

# Seeds: texts alone (X undefined); with 8 bytes in front, the same bytes also
# run with X defined to that value.
n=0
for expression in '2+3*4' '(2+3)*4' '2^3^2' '-2^2' '1/3' '4^0,5' '6 AND 3 OR 1 XOR 2' '-7 MOD 3' \
  'ROUND(2,5)' 'sin(0)+cos(0)' 'arcct(0)' 'SIN 2*3' 'lg(1000)+LOG 10' '(1+2' '50%' '2.5+1' '12;5' \
  'sqrt(sinh(1)/cosh(1))-tanh 1' 'ctan 1+ctanh 1+exp 1+ln 2+abs -3' 'arcsin 0,5+arccos 0,5+arctan 1'; do
  printf '%s' "$expression" >"$corpus/seed-$n"
  n=$((n + 1))
done
printf '\x9a\x99\x99\x99\x99\x99\xb9\x3fx*2+X^2' >"$corpus/seed-x1"    # X = 0.1
printf '\x00\x00\x00\x00\x00\x00\x14\xc0sqrt(abs x) MOD 3' >"$corpus/seed-x2" # X = -5

exec "$build/fuzz/fuzz_evaluate" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -dict=fuzz/evaluate.dict -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" "$corpus"
