# Runs the program built with and without its own core-named functions and compares what they
# print: the library linked in must compute the same either way.
foreach(exe PLAIN OWN)
  execute_process(COMMAND ${${exe}} ${DATABASE} OUTPUT_VARIABLE out_${exe} RESULT_VARIABLE rc_${exe})
  if(NOT rc_${exe} EQUAL 0)
    message(FATAL_ERROR "${${exe}} failed (${rc_${exe}}):\n${out_${exe}}")
  endif()
endforeach()
if(NOT out_PLAIN STREQUAL out_OWN)
  message(FATAL_ERROR "the program's own functions changed the library's numbers:\n"
                      "without:\n${out_PLAIN}\nwith:\n${out_OWN}")
endif()
message(STATUS "${out_OWN}")
