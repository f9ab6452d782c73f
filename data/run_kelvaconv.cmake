# Runs kelvaconv in WORKDIR on a copy of TEXT_DB, answering its two questions on standard
# input, and writes OUTNAME there (an old OUTNAME is removed first: the output must be new).
# The console dialogue is kept in kelvaconv.console beside the output.
get_filename_component(inname ${TEXT_DB} NAME)
file(COPY_FILE ${TEXT_DB} ${WORKDIR}/${inname})
file(REMOVE ${WORKDIR}/${OUTNAME})
file(WRITE ${WORKDIR}/kelvaconv.answers "${inname}\n${OUTNAME}\n")
execute_process(COMMAND ${KELVACONV}
                INPUT_FILE ${WORKDIR}/kelvaconv.answers
                OUTPUT_FILE ${WORKDIR}/kelvaconv.console
                ERROR_VARIABLE err
                WORKING_DIRECTORY ${WORKDIR}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORKDIR}/${OUTNAME})
  file(REMOVE ${WORKDIR}/${OUTNAME})
  message(FATAL_ERROR "kelvaconv on ${inname} ended with status ${rc}: ${err}"
                      " (dialogue in ${WORKDIR}/kelvaconv.console)")
endif()
