#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build, the program and the tests need,
# only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev trayer
  clang libclang-rt-14-dev
  llvm-14 # llvm-symbolizer: sanitizer reports with files and lines
  clang-format # the formatting gate (scripts/check-format.sh, Style.Formatted)
  xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi
  openbox x11-utils xdotool
  python3-dbus python3-gi # the D-Bus notification area of the tray tests
  libglib2.0-bin # gdbus: the calls a desktop makes to the running copy
  qt6-wayland xwayland weston sway wtype mutter python3 # Wayland desktops, headless
  fonts-dejavu-core
  fonts-wqy-microhei # Japanese and Simplified Chinese captions in the whole-captions test
  qt6-l10n-tools qt6-tools-dev # lupdate, lrelease and the CMake functions of the translations
  qt6-translations-l10n # the toolkit's own texts (standard buttons, edit menus) in the user's language
  desktop-file-utils appstream groff-base man-db dpkg-dev lintian
  qt6-gtk-platformtheme gnome-themes-extra imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
