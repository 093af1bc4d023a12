# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is not in step with the sources: a .ts file that
# lupdate (with the very options of the update target) would change, an entry
# not translated yet or one whose text is gone, or a file in translations/
# that is not in the list of languages (or the other way round).
#   cmake -DLUPDATE=... -DOPTIONS=... -DSOURCE_LIST=... -DTS_DIR=... -DLANGUAGES=... -DWORK_DIR=... -P CheckTranslations.cmake
cmake_minimum_required(VERSION 3.25)
set(faults)

file(GLOB present RELATIVE ${TS_DIR} ${TS_DIR}/*.ts)
set(listed)
foreach(language IN LISTS LANGUAGES)
  list(APPEND listed zerkel_${language}.ts)
endforeach()
foreach(file IN LISTS present)
  if(NOT file IN_LIST listed)
    list(APPEND faults "${file} is not in translations/Languages.cmake")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(file IN LISTS listed)
  if(NOT EXISTS ${TS_DIR}/${file})
    list(APPEND faults "${file} is missing: build the target zerkel_lupdate")
    continue()
  endif()
  file(READ ${TS_DIR}/${file} before)
  foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${kind}\"" found "${before}")
    list(LENGTH found count)
    if(count)
      list(APPEND faults "${file}: ${count} ${kind} entries")
    endif()
  endforeach()
  file(COPY ${TS_DIR}/${file} DESTINATION ${WORK_DIR})
  execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${SOURCE_LIST} -ts ${WORK_DIR}/${file}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    list(APPEND faults "lupdate failed on ${file}: ${out}")
    continue()
  endif()
  file(READ ${WORK_DIR}/${file} after)
  if(NOT before STREQUAL after)
    list(APPEND faults "${file} is out of date with the sources: build the target zerkel_lupdate")
  endif()
endforeach()

list(LENGTH listed count)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Translations not in step:\n  ${text}")
endif()
message(STATUS "${count} translation file(s) in step with the sources")
