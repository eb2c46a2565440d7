#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/scenes/level/LevelData.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts {
class GroundID;
class UnlockableFieldController;
}  // namespace Main::Scripts

namespace Main::Scripts::GamePlay::GiftBox {
class GiftBox;
}

namespace Main::Scripts::LevelPrefabs {

// A gift box of `field` (none in a test scene) at `worldPosition` under `parent`, with its model,
// its contact area (closed until it has landed) and its countdown label over it. It plays its hop
// whenever `parent` switches it on.
GamePlay::GiftBox::GiftBox& BuildGiftBox(engine::SceneObject& parent, glm::vec3 worldPosition,
                                         UnlockableFieldController* field, bool incSuperHelper);

// The level's gift boxes, each inside the growing area of its field, so it appears when the
// field opens (at once for a field that is open when the level starts).
void BuildGiftBoxes(const LevelData& level, const std::vector<engine::Ref<GroundID>>& grounds);

}  // namespace Main::Scripts::LevelPrefabs
