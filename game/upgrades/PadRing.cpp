/*
 * Keeps a fill from 0 to 1 and shows it as the width of a disc, switched off at 0.
 */
#include "game/upgrades/PadRing.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

void PadRing::OnCreate() {
    SetFillAmount(fillAmount_);
}

void PadRing::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    engine::Transform* shown = disc.get();
    if (!shown) {
        return;
    }
    shown->sceneObject().SetActive(fillAmount_ > 0.0f);
    // Height is kept: a fill of 0.5 sets x and z to 0.5.
    const glm::vec3 scale = shown->localScale();
    shown->SetLocalScale({fillAmount_, scale.y, fillAmount_});
}

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
