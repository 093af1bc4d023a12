#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Zerkel (Release, stripped) and prints its path:
#   bash scripts/package.sh          -> build-package/zerkel_<version>_<arch>.deb
# Install it with:  sudo apt-get install ./build-package/zerkel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build="${ZERKEL_PACKAGE_BUILD_DIR:-build-package}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset package -B "$build" "${launcher[@]}"
cmake --build "$build" -j2
(cd "$build" && rm -f zerkel_*.deb && cpack -G DEB)
ls "$build"/zerkel_*.deb
