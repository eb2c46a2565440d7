#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Main::Scripts {

class Bank;
class BankTrigger;
class GroundID;

struct BankBuildingParts {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<Bank> bank;
    engine::Ref<BankTrigger> trigger;
};

// A bank building at `position`, turned `yawDegrees` about the vertical (0 has its door
// facing -z): the vault with the balance label over it, and the entry area in front of the
// door that opens the bank panel. `ground` is the ground it stands on (its id names the bank
// in analytics); none is allowed.
//
// Like every builder, call it while a scene or prefab build is open.
BankBuildingParts BuildBankBuilding(glm::vec3 position, float yawDegrees, GroundID* ground,
                                    engine::Transform* parent = nullptr);

}  // namespace Main::Scripts
