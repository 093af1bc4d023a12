# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of what `cmake --install` lays out:
#   cpack -G DEB   (in the build directory; scripts/package.sh does it all)
# The shared libraries the program needs become the package's dependencies
# through dpkg-shlibdeps (package dpkg-dev).

set(ZERKEL_PACKAGE_MAINTAINER "The Zerkel developers <zerkel@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME zerkel)
set(CPACK_PACKAGE_VENDOR "The Zerkel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desk, scientific and programmer's calculator")
# Lines of at most 80 characters, as Debian shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zerkel puts three calculators on one keypad: an immediate-execution desk"
  "calculator with a memory register, a scientific calculator (trigonometric"
  "functions in degrees, radians or grads, logarithms, powers, factorial and"
  "parentheses) and a programmer's calculator that shows numbers in"
  "hexadecimal, decimal, octal or binary. Each result is kept, with the"
  "calculation that led to it, in a pocket beside the keypad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZERKEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
