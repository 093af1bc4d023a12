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
# The toolkit's own texts (standard buttons, the edit fields' menus) in the
# user's language; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# What Debian asks of every package besides the program: the licence in
# machine-readable form and the changelog, both in /usr/share/doc/zerkel.
# lintian checks the package (the Package.Lintian test).
set(ZERKEL_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${ZERKEL_PACKAGE_DOC_DIR})
set(ZERKEL_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${ZERKEL_CHANGELOG} @ONLY)
# Compressed without a name or time stamp, so the package builds the same twice.
add_custom_command(OUTPUT ${ZERKEL_CHANGELOG}.gz
  COMMAND ${GZIP} -9nkf ${ZERKEL_CHANGELOG}
  DEPENDS ${ZERKEL_CHANGELOG}
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(zerkel_package_docs ALL DEPENDS ${ZERKEL_CHANGELOG}.gz)
install(FILES ${ZERKEL_CHANGELOG}.gz DESTINATION ${ZERKEL_PACKAGE_DOC_DIR})

include(CPack)
