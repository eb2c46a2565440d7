#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Main::Scripts::UI {

class BonusCashUI;

struct BonusCashOffer {
    engine::Ref<BonusCashUI> offer;
    // The offer's video-wait spinner, for the HUD's spinner list.
    engine::Ref<engine::SceneObject> spinner;
};

// The HUD's bonus cash button (with its video badge and spinner) at the left edge of `hud`.
// Call it while a scene or prefab build is open.
BonusCashOffer BuildBonusCashOffer(engine::Transform& hud);

}  // namespace Main::Scripts::UI
