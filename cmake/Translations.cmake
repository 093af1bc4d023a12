# SPDX-License-Identifier: GPL-3.0-or-later
# The program's texts in other languages. translations/ holds one Qt Linguist
# file per language (the list is translations/Languages.cmake); they are built
# into the program, under :/i18n, so one binary speaks every language.
#
# lupdate reads every source of the program with the options below, the same
# for the update target, the freshness test and the pseudo-language:
#   cmake --build <build dir> --target zerkel_lupdate
# brings every .ts file in step with the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
include(${PROJECT_SOURCE_DIR}/translations/Languages.cmake)

set(ZERKEL_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(ZERKEL_TS_FILES)
foreach(language IN LISTS ZERKEL_LANGUAGES)
  list(APPEND ZERKEL_TS_FILES ${ZERKEL_TS_DIR}/zerkel_${language}.ts)
endforeach()

# No source locations (the files do not change when code moves), entries of
# texts that are gone are dropped, and the core's marked messages are read
# (ZERKEL_MARK, see platform/CalcError.h).
set(ZERKEL_LUPDATE_OPTIONS
  -locations none -no-obsolete -source-language en -extensions cpp,h -I ${PROJECT_SOURCE_DIR}
  -tr-function-alias QT_TRANSLATE_NOOP+=ZERKEL_MARK)

# Every source of the program, core and windows, in a fixed order.
set(ZERKEL_I18N_DIR ${PROJECT_BINARY_DIR}/i18n)
set(ZERKEL_LUPDATE_SOURCES)
foreach(source IN LISTS ZERKEL_CORE_SOURCES ZERKEL_GUI_SOURCES)
  list(APPEND ZERKEL_LUPDATE_SOURCES ${PROJECT_SOURCE_DIR}/${source})
endforeach()
list(SORT ZERKEL_LUPDATE_SOURCES)
list(REMOVE_DUPLICATES ZERKEL_LUPDATE_SOURCES)
string(JOIN "\n" sources_text ${ZERKEL_LUPDATE_SOURCES})
set(ZERKEL_LUPDATE_SOURCE_LIST ${ZERKEL_I18N_DIR}/sources.lst)
file(CONFIGURE OUTPUT ${ZERKEL_LUPDATE_SOURCE_LIST} CONTENT "${sources_text}\n")


# Only the files that exist are built: for a listed file not written yet the
# toolkit's function would add a rule that writes it from no sources at all,
# which later overwrites the real one. The build looks again at every run, so
# a file zerkel_lupdate has just written is built from then on.
file(GLOB present_ts_files CONFIGURE_DEPENDS ${ZERKEL_TS_DIR}/zerkel_*.ts)
set(ZERKEL_TS_FILES_PRESENT)
foreach(ts_file IN LISTS ZERKEL_TS_FILES)
  if(ts_file IN_LIST present_ts_files)
    list(APPEND ZERKEL_TS_FILES_PRESENT ${ts_file})
  endif()
endforeach()

if(ZERKEL_TS_FILES_PRESENT)
  qt_add_translations(zerkel_gui
    TS_FILES ${ZERKEL_TS_FILES_PRESENT}
    SOURCES ${ZERKEL_LUPDATE_SOURCES}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS ${ZERKEL_LUPDATE_OPTIONS})
endif()
if(ZERKEL_TS_FILES)
  add_custom_target(zerkel_lupdate
    COMMAND Qt6::lupdate ${ZERKEL_LUPDATE_OPTIONS} @${ZERKEL_LUPDATE_SOURCE_LIST} -ts ${ZERKEL_TS_FILES}
    COMMENT "Bringing the translations in step with the sources"
    VERBATIM)
else()
  add_custom_target(zerkel_lupdate COMMENT "No language in translations/Languages.cmake")
endif()

# The template: every text of the sources, untranslated.
set(ZERKEL_TEMPLATE_TS ${ZERKEL_I18N_DIR}/zerkel_template.ts)
add_custom_command(OUTPUT ${ZERKEL_TEMPLATE_TS}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZERKEL_TEMPLATE_TS}
  COMMAND Qt6::lupdate -silent ${ZERKEL_LUPDATE_OPTIONS} @${ZERKEL_LUPDATE_SOURCE_LIST} -ts ${ZERKEL_TEMPLATE_TS}
  DEPENDS ${ZERKEL_LUPDATE_SOURCES} ${ZERKEL_LUPDATE_SOURCE_LIST}
  COMMENT "Reading the program's texts"
  VERBATIM)

# The pseudo-language, for the tests only: never shipped.
if(ZERKEL_BUILD_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(ZERKEL_PSEUDO_TS ${ZERKEL_I18N_DIR}/zerkel_pseudo.ts)
  set(ZERKEL_PSEUDO_QM ${ZERKEL_I18N_DIR}/zerkel_pseudo.qm)
  add_custom_command(OUTPUT ${ZERKEL_PSEUDO_QM}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/pseudo-translate.py ${ZERKEL_TEMPLATE_TS} ${ZERKEL_PSEUDO_TS}
    COMMAND Qt6::lrelease -silent ${ZERKEL_PSEUDO_TS} -qm ${ZERKEL_PSEUDO_QM}
    DEPENDS ${ZERKEL_TEMPLATE_TS} ${PROJECT_SOURCE_DIR}/scripts/pseudo-translate.py
    COMMENT "Making the pseudo-language"
    VERBATIM)
  add_custom_target(zerkel_pseudo_translation DEPENDS ${ZERKEL_PSEUDO_QM})
endif()
