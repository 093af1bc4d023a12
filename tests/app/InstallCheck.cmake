# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that every file lands
# where a Linux desktop looks for it, that nothing else is installed, and that
# the help and the licence text lie where the installed program looks for them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()

set(errors)
macro(fail text)
  list(APPEND errors "${text}")
endmacro()

# Every file where it belongs, and no other.
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
set(hicolor ${DATADIR}/icons/hicolor)
set(expected
  ${BINDIR}/zerkel
  ${DATADIR}/zerkel/LICENSE
  ${DATADIR}/applications/${APP_ID}.desktop
  ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${hicolor}/scalable/apps/${APP_ID}.svg
  ${MANDIR}/man1/zerkel.1.gz
  ${DATADIR}/doc/zerkel/copyright
  ${DATADIR}/doc/zerkel/changelog.gz)
# The English help and each translated one.
string(REPLACE "," ";" HELP_NAMES "${HELP_NAMES}")
if(NOT "Zerkel.html" IN_LIST HELP_NAMES)
  fail("the English help is not among the help files: ${HELP_NAMES}")
endif()
foreach(name IN LISTS HELP_NAMES)
  list(APPEND expected ${DATADIR}/zerkel/${name})
endforeach()
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected ${hicolor}/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file IN LISTS expected)
  if(NOT file IN_LIST installed)
    fail("missing: ${file}")
  endif()
endforeach()
foreach(file IN LISTS installed)
  if(NOT file IN_LIST expected)
    fail("installed where nothing belongs: ${file}")
  endif()
endforeach()

# The installed program looks for its help from its own directory.
set(help ${PREFIX}/${BINDIR}/${HELP_DIR_FROM_BIN}/Zerkel.html)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${HELP_SOURCE} ${help} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  fail("the help is not where the installed program looks: ${help}")
endif()

# The licence text lies beside the help, where the About box looks for it.
set(license ${PREFIX}/${BINDIR}/${HELP_DIR_FROM_BIN}/LICENSE)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${LICENSE_SOURCE} ${license} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  fail("the licence text is not where the installed program looks: ${license}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ICON_SOURCE} ${PREFIX}/${hicolor}/scalable/apps/${APP_ID}.svg
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  fail("the scalable icon is not our SVG")
endif()

# Each PNG is a PNG of the size its folder says (width and height in the IHDR chunk).
foreach(size IN LISTS ICON_SIZES)
  set(png ${PREFIX}/${hicolor}/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${png})
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
      fail("${png} is not a ${size}x${size} PNG (${width}x${height}, signature ${signature})")
    endif()
  endif()
endforeach()

# The desktop entry starts the installed program and names the installed icon.
set(entry ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop)
if(EXISTS ${entry})
  file(STRINGS ${entry} exec REGEX "^Exec=")
  file(STRINGS ${entry} icon REGEX "^Icon=")
  if(NOT exec MATCHES "^Exec=zerkel( |$)")
    fail("the desktop entry does not start the program: ${exec}")
  endif()
  if(NOT icon STREQUAL "Icon=${APP_ID}")
    fail("the desktop entry names another icon: ${icon}")
  endif()
endif()

# The metainfo describes the application of that desktop entry.
set(metainfo ${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} text)
  if(NOT text MATCHES "<id>${APP_ID}</id>" OR NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    fail("the metainfo does not name ${APP_ID} and its desktop entry")
  endif()
endif()

# The manual page unpacks to the page we wrote.
set(man ${PREFIX}/${MANDIR}/man1/zerkel.1.gz)
if(EXISTS ${man})
  execute_process(COMMAND ${GZIP} -dc ${man} OUTPUT_VARIABLE unpacked RESULT_VARIABLE result)
  file(READ ${MAN_SOURCE} written)
  if(NOT result EQUAL 0 OR NOT unpacked STREQUAL written)
    fail("the installed manual page is not the one written (gzip: ${result})")
  endif()
endif()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "install layout:\n  ${text}")
endif()
file(REMOVE_RECURSE ${PREFIX})
