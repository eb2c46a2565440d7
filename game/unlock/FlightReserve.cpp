#include "game/unlock/FlightReserve.h"

#include <algorithm>

#include "game/framework/pool/ObjectPooler.h"

namespace Main::Scripts::GamePlay::InteractionTriggers {

void FlightReserve::Start(int32_t flightsPerStep, int32_t stepsInTheAir) {
    perStep_.fill(0);
    current_ = 0;
    flightsPerStep_ = flightsPerStep;
    steps_ = std::clamp(stepsInTheAir, 1, kMostSteps);
}

void FlightReserve::BeforeStep(int32_t available) {
    auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
    if (!pooler) {
        return;
    }
    // Every note still in the air left in one of the last steps; copies the pool holds beside
    // them then cover a full window.
    int32_t recent = 0;
    for (int32_t back = 1; back < steps_; ++back) {
        recent += perStep_[(current_ + kMostSteps - static_cast<size_t>(back)) % kMostSteps];
    }
    const int32_t window = flightsPerStep_ * steps_;
    pooler->ReserveMoney(std::min(available, window - recent));
}

void FlightReserve::EndStep() {
    current_ = (current_ + 1) % kMostSteps;
    perStep_[current_] = 0;
}

}  // namespace Main::Scripts::GamePlay::InteractionTriggers
