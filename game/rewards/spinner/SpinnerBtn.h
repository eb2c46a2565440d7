#pragma once

#include "engine/core/Ref.h"
#include "game/rewards/spinner/VideoWaitSpinner.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts {
class BetterButton;
}

// The spinner on a rewarded button or a rewarded unlock point: while it waits for a video
// the button cannot be pressed, or the unlock point's contact area is off.
class SpinnerBtn : public Main::Scripts::Rewards::VideoWaitSpinner {
public:
    // Scene values: isButton picks targetBtn, else unlockTrigger.
    bool isButton = true;
    engine::Ref<Main::Scripts::BetterButton> targetBtn;
    engine::Ref<engine::SceneObject> unlockTrigger;

    // Starts the spinner again as if it had just been enabled.
    void ManualTrigger() { Restart(); }

protected:
    void SetOfferOpen(bool open) override;
};
