# Runs veltraq on the demo answer script in a fresh folder and says where the results are.
# Every output file must be new, so the old folder is removed first.
file(REMOVE_RECURSE ${OUTDIR})
file(MAKE_DIRECTORY ${OUTDIR})
file(GLOB inputs ${EXAMPLES}/*.con ${EXAMPLES}/*.rxn)
file(COPY ${inputs} DESTINATION ${OUTDIR})
if(EXISTS ${DATABASE})
  file(COPY ${DATABASE} DESTINATION ${OUTDIR})
endif()
execute_process(COMMAND ${VELTRAQ}
                INPUT_FILE ${EXAMPLES}/demo.answers
                OUTPUT_FILE ${OUTDIR}/console.txt
                WORKING_DIRECTORY ${OUTDIR}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "veltraq ended with status ${rc}; see ${OUTDIR}/console.txt")
endif()
file(GLOB results ${OUTDIR}/*)
message(STATUS "demo results are in ${OUTDIR}:")
foreach(f ${results})
  message(STATUS "  ${f}")
endforeach()
