# Five seconds of autoplay recorded headless, then played back in a window: the window steps
# the game at the same fixed frame as `sim`, so it ends with the same saved state (the same
# prefsHash) after the same number of frames, however fast it draws.
#   cmake -DCASHCROP=path/to/cashcrop -DWORK=scratch/folder -P WindowReplay.cmake
if(NOT CASHCROP OR NOT WORK)
  message(FATAL_ERROR "pass -DCASHCROP=<program> and -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run name)
  execute_process(COMMAND "${CASHCROP}" ${ARGN} --scene GameScene1 --seconds 5
                          --data-dir "${WORK}/${name}"
    OUTPUT_VARIABLE summary ERROR_VARIABLE log RESULT_VARIABLE exit)
  if(NOT exit EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${exit}\n${log}")
  endif()
  string(REGEX MATCH "\"prefsHash\": \"([0-9a-f]+)\"" found "${summary}")
  set(hash "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\"frames\": ([0-9]+)" found "${summary}")
  if(hash STREQUAL "")
    message(FATAL_ERROR "${name}: no saved-state hash in\n${summary}")
  endif()
  message(STATUS "${name}: ${CMAKE_MATCH_1} frames, saved state ${hash}")
  set(${name}_result "${CMAKE_MATCH_1} ${hash}" PARENT_SCOPE)
endfunction()

run(headless sim --autoplay --record "${WORK}/input.jsonl")
run(window play --replay "${WORK}/input.jsonl")
if(NOT headless_result STREQUAL window_result)
  message(FATAL_ERROR "the window replay differs: ${headless_result} vs ${window_result}")
endif()
