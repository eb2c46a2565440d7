#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Main::Scripts {

// The stress level's long stand at its point: the wallet holds enough for a stand of hours,
// and the player's back is kept at 5,000 notes every frame, so the point's pay rate climbs
// to its cap of 400 notes a step (after 20 s) and stays there.
class StressStand : public engine::Component {
public:
    static constexpr int32_t kCarriedNotes = 5000;
    // The price of the point; a wallet that covers it leaves the stand's note budget at it.
    static constexpr int32_t kStandBalance = 1'000'000'000;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool started_ = false;
};

}  // namespace Main::Scripts
