# A minute of autoplay in the first level, run twice on fresh saved states and once more
# from the first run's recording: all three must end with the same saved state (the same
# prefsHash) after the same number of frames.
#   cmake -DCASHCROP=path/to/cashcrop -DWORK=scratch/folder -P AutoplayDeterminism.cmake
include(${CMAKE_CURRENT_LIST_DIR}/RunOfTheProgram.cmake)

set(run sim --scene GameScene1 --seconds 60 --seed 1)
cashcrop_run(first ${run} --autoplay --record "${WORK}/input.jsonl")
cashcrop_run(second ${run} --autoplay)
cashcrop_run(replayed ${run} --replay "${WORK}/input.jsonl")
if(NOT first_result STREQUAL second_result)
  message(FATAL_ERROR "two autoplay runs differ: ${first_result} vs ${second_result}")
endif()
if(NOT first_result STREQUAL replayed_result)
  message(FATAL_ERROR "the replay differs from its recording: ${first_result} vs ${replayed_result}")
endif()
