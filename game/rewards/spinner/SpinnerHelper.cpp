/*
 * Covers the offer while it is closed and uncovers it once open.
 */
#include "game/rewards/spinner/SpinnerHelper.h"

#include "engine/core/SceneObject.h"

namespace Reward::Skill {

void SpinnerHelper::SetOfferOpen(bool open) {
    if (_overlay) {
        _overlay->SetActive(!open);
    }
}

}  // namespace Reward::Skill
