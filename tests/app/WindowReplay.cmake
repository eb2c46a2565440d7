# Twelve seconds of autoplay (the opening cutscene and the first steps; no ads, whose window
# overlay plays in real time) recorded headless, then played back in a window: the window steps
# the game at the same fixed frame as `sim`, so it ends with the same saved state (the same
# prefsHash) after the same number of frames, however fast it draws.
#   cmake -DCASHCROP=path/to/cashcrop -DWORK=scratch/folder -P WindowReplay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/RunOfTheProgram.cmake)

cashcrop_run(headless sim --autoplay --record "${WORK}/input.jsonl" --scene GameScene1 --seconds 12 --ads none)
cashcrop_run(window play --replay "${WORK}/input.jsonl" --scene GameScene1 --seconds 12 --ads none)
if(NOT headless_result STREQUAL window_result)
  message(FATAL_ERROR "the window replay differs: ${headless_result} vs ${window_result}")
endif()
