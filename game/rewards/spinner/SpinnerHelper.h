#pragma once

#include "engine/core/Ref.h"
#include "game/rewards/spinner/VideoWaitSpinner.h"

namespace engine {
class SceneObject;
}

namespace Reward::Skill {

// The spinner of the reward upgrade buttons and the upgrade stations: while it waits for a
// video a cover lies over the offer.
class SpinnerHelper : public Main::Scripts::Rewards::VideoWaitSpinner {
public:
    // Scene value: the cover.
    engine::Ref<engine::SceneObject> _overlay;

protected:
    void SetOfferOpen(bool open) override;
};

}  // namespace Reward::Skill
