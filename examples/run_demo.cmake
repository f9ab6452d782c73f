# Runs veltraq on every answer script of the examples in one fresh folder and says where the
# results are.  Every output file must be new, so the old folder is removed first.
file(REMOVE_RECURSE ${OUTDIR})
file(MAKE_DIRECTORY ${OUTDIR})
file(GLOB inputs ${EXAMPLES}/*.con ${EXAMPLES}/*.rxn)
if(inputs)
  file(COPY ${inputs} DESTINATION ${OUTDIR})
endif()
if(EXISTS ${DATABASE})
  file(COPY ${DATABASE} DESTINATION ${OUTDIR})
endif()
file(GLOB scripts ${EXAMPLES}/*.answers)
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  execute_process(COMMAND ${VELTRAQ}
                  INPUT_FILE ${script}
                  OUTPUT_FILE ${OUTDIR}/${name}.console
                  WORKING_DIRECTORY ${OUTDIR}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "veltraq on ${name}.answers ended with status ${rc}; see ${OUTDIR}/${name}.console")
  endif()
  message(STATUS "ran veltraq < ${script}")
endforeach()
file(GLOB results ${OUTDIR}/*)
message(STATUS "demo results are in ${OUTDIR}:")
foreach(f ${results})
  message(STATUS "  ${f}")
endforeach()
