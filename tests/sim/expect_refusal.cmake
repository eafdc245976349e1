# Runs `morvane-sim COMMAND FILE` (COMMAND is scenario unless given) and passes
# when the input is refused: exit status 2, nothing on stdout, and a message
# on stderr that names MEMBER as the member at fault, or that holds MESSAGE.
# With FIFO set, FILE is made a FIFO first: the run must not wait on it.
#
#   cmake -DSIM=... -DFILE=... -DMEMBER=...|-DMESSAGE=... [-DCOMMAND=profile] [-DFIFO=ON]
#         -P expect_refusal.cmake
if(NOT DEFINED COMMAND)
  set(COMMAND scenario)
endif()
if(FIFO)
  file(REMOVE "${FILE}")
  execute_process(COMMAND mkfifo "${FILE}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo ${FILE} failed: ${made}")
  endif()
endif()
# A run that waits for ever is a failure, not a hung suite.
execute_process(COMMAND "${SIM}" ${COMMAND} "${FILE}" TIMEOUT 60
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(FIFO)
  file(REMOVE "${FILE}")
endif()
if(NOT status EQUAL 2)
  message(FATAL_ERROR "exit status ${status}, not 2\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "a refused input printed a result:\n${out}")
endif()
if(DEFINED MEMBER)
  set(MESSAGE "morvane-sim: ${COMMAND}: ${MEMBER}: ")
endif()
string(FIND "${err}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message does not hold \"${MESSAGE}\":\n${err}")
endif()
