# Runs one program under the random operator twice with one seed and compares the
# two lists of actions: they must be the same, action by action.
set(actions 1500)
foreach(run 1 2)
  execute_process(COMMAND ${OPERATOR} --program ${PROGRAM} --seed 909090 --actions ${actions} --log
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT out MATCHES "${PROGRAM}: ${actions} actions")
    message(FATAL_ERROR "run ${run} did not make its ${actions} actions:\n${out}\n${err}")
  endif()
  string(REGEX MATCHALL "${PROGRAM} [0-9]+ [^\n]*" list "${out}")
  string(REPLACE ";" "\n" list "${list}")
  file(WRITE replay-${PROGRAM}-${run}.log "${list}\n")
  set(run${run} "${list}")
endforeach()
if(NOT run1 STREQUAL run2)
  message(FATAL_ERROR "the replay went another way: compare replay-${PROGRAM}-1.log and replay-${PROGRAM}-2.log")
endif()
message("${actions} actions, the same in both runs")
