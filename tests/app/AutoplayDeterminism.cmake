# A minute of autoplay in the first level, run twice on fresh saved states and once more
# from the first run's recording: all three must end with the same saved state (the same
# prefsHash) after the same number of frames.
#   cmake -DCASHCROP=path/to/cashcrop -DWORK=scratch/folder -P AutoplayDeterminism.cmake
if(NOT CASHCROP OR NOT WORK)
  message(FATAL_ERROR "pass -DCASHCROP=<program> and -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(sim name)
  execute_process(
    COMMAND "${CASHCROP}" sim --scene GameScene1 --seconds 60 --seed 1
            --data-dir "${WORK}/${name}" ${ARGN}
    OUTPUT_VARIABLE summary ERROR_VARIABLE log RESULT_VARIABLE exit)
  if(NOT exit EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${exit}\n${log}")
  endif()
  string(REGEX MATCH "\"prefsHash\": \"([0-9a-f]+)\"" found "${summary}")
  set(hash "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\"frames\": ([0-9]+)" found "${summary}")
  set(frames "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\"notesCollected\": ([0-9]+)" found "${summary}")
  if(hash STREQUAL "" OR CMAKE_MATCH_1 STREQUAL "" OR CMAKE_MATCH_1 EQUAL 0)
    message(FATAL_ERROR "${name}: the summary has no hash or collected nothing\n${summary}")
  endif()
  message(STATUS "${name}: ${frames} frames, saved state ${hash}")
  set(${name}_result "${frames} ${hash}" PARENT_SCOPE)
endfunction()

sim(first --autoplay --record "${WORK}/input.jsonl")
sim(second --autoplay)
sim(replayed --replay "${WORK}/input.jsonl")
if(NOT first_result STREQUAL second_result)
  message(FATAL_ERROR "two autoplay runs differ: ${first_result} vs ${second_result}")
endif()
if(NOT first_result STREQUAL replayed_result)
  message(FATAL_ERROR "the replay differs from its recording: ${first_result} vs ${replayed_result}")
endif()
