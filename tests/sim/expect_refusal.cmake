# Runs `morvane-sim scenario FILE` and passes when the document is refused as
# malformed: exit status 2, nothing on stdout, and a message on stderr that
# names MEMBER as the member at fault.
#
#   cmake -DSIM=... -DFILE=... -DMEMBER=... -P expect_refusal.cmake
execute_process(COMMAND "${SIM}" scenario "${FILE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "exit status ${status}, not 2\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "a refused document printed a result:\n${out}")
endif()
string(FIND "${err}" "morvane-sim: scenario: ${MEMBER}: " at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message does not name ${MEMBER}:\n${err}")
endif()
