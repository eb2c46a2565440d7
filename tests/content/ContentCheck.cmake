# Plays the game from a fresh install with the autoplay bot: every level of the scene lists
# in order, then the wrapped list on to level 30. Fails when a level is not completed, comes
# out of order, or takes longer than the bound; prints the table of times either way.
#   cmake -DCASHCROP=path/to/cashcrop -DWORK=scratch/folder -P ContentCheck.cmake
if(NOT CASHCROP OR NOT WORK)
  message(FATAL_ERROR "pass -DCASHCROP=<program> and -DWORK=<scratch folder>")
endif()
set(last_level 30)
# Simulated seconds a level may take the bot; a person takes longer.
set(level_bound 1200)
math(EXPR run_bound "${last_level} * ${level_bound}")

file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${CASHCROP}" sim --autoplay --levels ${last_level} --seconds ${run_bound} --seed 1
          --data-dir "${WORK}"
  OUTPUT_VARIABLE summary ERROR_VARIABLE log RESULT_VARIABLE exit)
if(NOT exit EQUAL 0)
  message(FATAL_ERROR "the run exited ${exit}\n${log}")
endif()

string(JSON completed LENGTH "${summary}" levels)
set(table "level  scene        seconds")
set(faults "")
math(EXPR top "${completed} - 1")
foreach(i RANGE ${top})
  string(JSON level GET "${summary}" levels ${i} level)
  string(JSON scene GET "${summary}" levels ${i} scene)
  string(JSON seconds GET "${summary}" levels ${i} seconds)
  string(REGEX REPLACE "\\..*" "" whole "${seconds}")
  string(APPEND table "\n${level}\t${scene}\t${whole}")
  math(EXPR expected "${i} + 1")
  if(NOT level EQUAL expected)
    string(APPEND faults "\nlevel ${expected} expected, level ${level} completed")
  endif()
  if(whole GREATER_EQUAL level_bound)
    string(APPEND faults "\nlevel ${level} (${scene}) took ${whole} s, more than ${level_bound}")
  endif()
endforeach()
message(STATUS "Levels played by the bot from a fresh install:\n${table}")
if(completed LESS last_level)
  string(JSON scene GET "${summary}" activeScene)
  math(EXPR stuck "${completed} + 1")
  string(APPEND faults "\nlevel ${stuck} (${scene}) was not completed")
endif()
if(faults)
  message(FATAL_ERROR "content check failed:${faults}")
endif()
