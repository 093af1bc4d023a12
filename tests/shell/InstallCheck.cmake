# Installs the build into a scratch prefix and checks that the program and its
# help land where the program looks for the help.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
if(NOT EXISTS ${PREFIX}/${BINDIR}/zerkel)
  message(FATAL_ERROR "the program is not in ${PREFIX}/${BINDIR}")
endif()
set(help ${PREFIX}/${BINDIR}/${HELP_DIR_FROM_BIN}/Zerkel.html)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${HELP_SOURCE} ${help} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "the help is not installed at ${help}")
endif()
file(REMOVE_RECURSE ${PREFIX})
