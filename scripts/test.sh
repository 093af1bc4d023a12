#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# The program is also built in Release with clang (not tested), so that neither
# the other compiler nor the optimiser's warnings break the program unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERKEL_WERROR=ON
cmake --build build
cmake -S . -B build-release-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DZERKEL_WERROR=ON
cmake --build build-release-clang --target zerkel
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j2
