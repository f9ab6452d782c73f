# Installs the build into a scratch prefix, then configures, builds and runs the C++ example
# against that prefix alone (shared and static), and checks what it prints.
# Given: BUILD_DIR, EXAMPLE_DIR, WORK_DIR, CXX, BUILD_TYPE, LINK_STATIC.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(f include/veltraq/veltraq.h share/veltraq/dkelvahp.dat)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
run(${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/build -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${prefix} -DLINK_STATIC=${LINK_STATIC}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
# The program must take the library and the database from the prefix, not from the build tree.
run(${WORK_DIR}/build/logk)
message("${out}")
file(REAL_PATH ${prefix} realprefix)
foreach(want "database: ${realprefix}/share/veltraq/dkelvahp.dat"
             "CALCITE + H+ = Ca+2 + HCO3-"
             "\"CALCTE\" is not in the database")
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the example's output lacks \"${want}\"")
  endif()
endforeach()
if(NOT LINK_STATIC)
  run(ldd ${WORK_DIR}/build/logk)
  string(FIND "${out}" "${realprefix}/lib" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the example is not linked to the installed shared library:\n${out}")
  endif()
endif()
