#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test headless.
# A second configuration, with clang, AddressSanitizer and UBSan, runs the
# whole suite once more, and each fuzz target briefly from its seeds. Both
# builds are optimised and treat warnings as errors, so neither compiler's
# warnings, nor those the optimiser finds, break the program unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERKEL_WERROR=ON
cmake --build build
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j2)

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZERKEL_WERROR=ON \
  -DZERKEL_SANITIZE="address;undefined" -DZERKEL_BUILD_FUZZ=ON -DZERKEL_BUILD_BENCH=OFF
cmake --build build-sanitize
cd build-sanitize
# Every fuzz target must be there as a test: one left out would pass unseen.
listed="$(ctest -N)"
for source in ../fuzz/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  grep -q ": Fuzz\.${name#fuzz_}\$" <<<"$listed" || { echo "no test runs $name" >&2; exit 1; }
done
ctest --output-on-failure -j2
