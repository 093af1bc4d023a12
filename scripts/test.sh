#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test headless.
# A second configuration, with clang, AddressSanitizer and UBSan, runs the
# whole suite once more, and each fuzz target briefly from its seeds. Both
# builds are optimised and treat warnings as errors, so neither compiler's
# warnings, nor those the optimiser finds, break the program unseen.
# The configurations are the presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset test
cmake --build --preset test
ctest --preset test

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
