# `sim --profile` adds the frame cost by phase and the heap allocations and commits per frame
# of the frames after the warm-up; a run without it adds nothing.
#   cmake -DCASHCROP=path/to/cashcrop -DWORK=scratch/folder -P SimProfile.cmake
if(NOT CASHCROP OR NOT WORK)
  message(FATAL_ERROR "pass -DCASHCROP=<program> and -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")

function(sim name)
  execute_process(
    COMMAND "${CASHCROP}" sim --scene GameScene1 --seconds 10 --autoplay
            --data-dir "${WORK}/${name}" ${ARGN}
    OUTPUT_VARIABLE summary ERROR_VARIABLE log RESULT_VARIABLE exit)
  if(NOT exit EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${exit}\n${log}")
  endif()
  set(${name}_summary "${summary}" PARENT_SCOPE)
endfunction()

function(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${what}: ${ARGN}\n${profile}")
  endif()
endfunction()

sim(plain)
string(JSON absent ERROR_VARIABLE missing GET "${plain_summary}" profile)
expect("no profile unless asked" NOT missing STREQUAL "NOTFOUND")

sim(profiled --profile --warm-up 2)
string(JSON profile GET "${profiled_summary}" profile)
string(JSON warmUp GET "${profile}" warmUpFrames)
string(JSON measured GET "${profile}" framesMeasured)
expect("the first 2 s are left out" warmUp EQUAL 120)
expect("the other 8 s are measured" measured EQUAL 480)

string(JSON frameMax GET "${profile}" frame maxUs)
foreach(phase physicsSteps updates routines tweens lateUpdate commit other)
  string(JSON p50 GET "${profile}" phases ${phase} p50Us)
  string(JSON p99 GET "${profile}" phases ${phase} p99Us)
  string(JSON max GET "${profile}" phases ${phase} maxUs)
  expect("${phase} spreads in order" p50 GREATER_EQUAL 0 AND p50 LESS_EQUAL p99 AND
         p99 LESS_EQUAL max)
endforeach()
string(JSON p50 GET "${profile}" frame p50Us)
expect("a frame takes some time" p50 GREATER 0 AND frameMax GREATER_EQUAL p50)
string(JSON share GET "${profile}" p99PercentOfFrameBudget)
expect("the share of the frame is a percentage" share GREATER 0 AND share LESS 100)

string(JSON allocations GET "${profile}" heapAllocationsPerFrame)
string(JSON mostAllocations GET "${profile}" mostHeapAllocationsInAFrame)
string(JSON allocating GET "${profile}" framesThatAllocated)
expect("allocation counts agree" allocations GREATER_EQUAL 0 AND
       mostAllocations GREATER_EQUAL allocations AND allocating LESS_EQUAL measured)
string(JSON commits GET "${profile}" mostCommitsInAFrame)
expect("at most one saved-state commit a frame" commits GREATER_EQUAL 0 AND commits LESS_EQUAL 1)
