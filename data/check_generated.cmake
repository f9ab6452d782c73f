# Runs the text-database generator on TABLES into OUT and fails unless OUT equals TEXT_DB.
execute_process(COMMAND ${PYTHON} ${SCRIPT} --data ${TABLES} --out ${OUT}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${TEXT_DB} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "${TEXT_DB} is not what scripts/gen_text_database.py makes from ${TABLES}:"
                      " run the script and commit its output")
endif()
