#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Zerkel (Release, stripped) and prints its path:
#   bash scripts/package.sh          -> build-package/zerkel_<version>_<arch>.deb
# Install it with:  sudo apt-get install ./build-package/zerkel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=build-package # the package preset's folder
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset package "${launcher[@]}"
cmake --build --preset package
(cd "$build" && rm -f zerkel_*.deb && cpack -G DEB)
ls "$build"/zerkel_*.deb
