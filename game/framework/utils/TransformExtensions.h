#pragma once

#include "engine/core/Transform.h"

namespace Tavo::Corrin {

// Small hierarchy and placement helpers.
class TransformExtensions {
public:
    // Sets one coordinate of the world position.
    static void ChangeX(engine::Transform& transform, float x);
    static void ChangeY(engine::Transform& transform, float y);
    static void ChangeZ(engine::Transform& transform, float z);
    // Gives transform the world position, world rotation and local scale of source.
    static void CloneTransform(engine::Transform& transform, const engine::Transform& source);
    // Destroys every child object (at the end of the frame).
    static void DestroyChildren(engine::Transform& transform);
    // Puts every descendant, not the transform's own object, on the layer.
    static void SetAllChildrenLayer(engine::Transform& transform, int layer);
};

}  // namespace Tavo::Corrin
