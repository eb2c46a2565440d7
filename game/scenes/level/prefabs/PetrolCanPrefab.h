#pragma once

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace Main::Scripts {
class PetrolAppearAnimation;
class UnlockableFieldController;
}  // namespace Main::Scripts

namespace Main::Scripts::LevelPrefabs {

// A field's petrol can at `localPosition` under the field, hidden until the field shows it:
// the can's model and its pick-up area, which opens once the can has landed.
PetrolAppearAnimation& BuildPetrolCan(engine::SceneObject& field, glm::vec3 localPosition,
                                      UnlockableFieldController& controller);

}  // namespace Main::Scripts::LevelPrefabs
