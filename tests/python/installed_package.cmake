# Installs the build tree into a fresh scratch prefix and runs a short session with the
# installed package, from a clean environment (only PATH and the documented PYTHONPATH), in a
# folder outside both trees.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${rc})")
endif()
file(MAKE_DIRECTORY ${PREFIX}/session)
execute_process(COMMAND env -i PATH=/usr/bin:/bin PYTHONPATH=${PREFIX}/${PACKAGE_DIR} PYTHONDONTWRITEBYTECODE=1
                        ${PYTHON} ${SCRIPT} ${PREFIX} ${PLOTFILE}
                WORKING_DIRECTORY ${PREFIX}/session
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed package failed (${rc}):\n${err}")
endif()
