#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Main::Scripts {

class Bank;
class BankTrigger;
class BankUI;
class GroundID;

struct BankBuildingParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<Bank> bank;
    engine::Ref<BankTrigger> trigger;
};

// A bank building at `position`, facing `yawDegrees` about the vertical: the vault with the
// balance label over it, and the entry area in front of its door that opens the bank panel.
// `ground` is the ground it stands on (its id names the bank in analytics).
BankBuildingParts BuildBankBuilding(glm::vec3 position, float yawDegrees, GroundID* ground,
                                    engine::Transform* parent = nullptr);

// The bank panel under `hud` (the in-game screen's rectangle), hidden: the balance block,
// the gain line, the capacity line, the withdraw and take-everything buttons and the
// empty-bank note.
engine::Ref<BankUI> BuildBankPanel(engine::Transform& hud);

}  // namespace Main::Scripts
