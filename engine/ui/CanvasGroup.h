#pragma once

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

// Settings shared by everything below an object: a common alpha, whether its widgets can be
// used, and whether its graphics take the pointer at all. Groups nest: alphas multiply, and
// any group that says no wins.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on the object and above it.
    [[nodiscard]] static float GroupAlpha(const SceneObject& object);
    // False when an enabled group on the object or above it is not interactable.
    [[nodiscard]] static bool AllowsInteraction(const SceneObject& object);
    // False when an enabled group on the object or above it does not block raycasts.
    [[nodiscard]] static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace engine
