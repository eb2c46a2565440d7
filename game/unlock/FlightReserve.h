#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Main::Scripts::GamePlay::InteractionTriggers {

// The notes a stand sends flying from fresh copies of the note pool, step by step, over the
// last steps whose notes may still be in the air. Before each step it has the pool make what
// copies are missing for a full window of steps, so that every flight finds a copy waiting
// and a long stand takes nothing from the heap once its first step has run.
class FlightReserve {
public:
    // More steps than any stand keeps in the air: a step comes at most every 0.01 s.
    static constexpr int32_t kMostSteps = 48;

    // A new stand: at most `flightsPerStep` flights a step, each in the air at most
    // `stepsInTheAir` steps, counting the one it leaves in.
    void Start(int32_t flightsPerStep, int32_t stepsInTheAir);
    // Before a step that may fly up to `available` fresh notes in all.
    void BeforeStep(int32_t available);
    // One fresh note sent flying in this step.
    void Flew() { ++perStep_[current_]; }
    void EndStep();

private:
    std::array<int32_t, kMostSteps> perStep_{};
    size_t current_ = 0;
    int32_t flightsPerStep_ = 0;
    int32_t steps_ = 1;
};

}  // namespace Main::Scripts::GamePlay::InteractionTriggers
