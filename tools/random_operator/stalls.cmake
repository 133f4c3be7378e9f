# Runs both programs under the random operator with their event loops made to stall
# at one action, in a wait and in a spin: the watchdog must catch each, name the
# action, and the run must fail.
foreach(kind wait spin)
  execute_process(COMMAND ${OPERATOR} --seed 3 --actions 12 --stall ${kind} --stall-at 6
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    message(FATAL_ERROR "a ${kind} stall went unreported:\n${out}\n${err}")
  endif()
  foreach(program Tallovar Rostavel)
    if(NOT out MATCHES "${program}: 12 actions, 0 failures reported, [0-9]+ message boxes, 1 hangs")
      message(FATAL_ERROR "${program}'s ${kind} stall was not one hang:\n${out}\n${err}")
    endif()
  endforeach()
  string(REGEX MATCHALL "HANG: [^\n]*during: action 6: stalled \\(${kind}\\)" hangs "${err}")
  list(LENGTH hangs count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "the ${kind} stalls were not reported with their action:\n${err}")
  endif()
  message("${kind}: both stalls caught")
endforeach()
