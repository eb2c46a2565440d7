#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/DrawableSlot.h"
#include "engine/graphics/Primitive.h"

namespace engine {

// Draws one primitive mesh in a flat colour. The mesh sits at meshOffset, turned by
// meshRotation and sized by meshScale in the object's own space, so a tall thin box or a
// cylinder lying down needs no extra child object.
class MeshRenderer final : public Component, public DrawableSlot {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Primitive shape, glm::vec4 rgba = glm::vec4(1.0f))
        : primitive(shape), color(rgba) {}

    Primitive primitive = Primitive::Box;
    glm::vec4 color{1.0f};  // alpha below 1 draws it see-through, after the solid meshes
    glm::vec3 meshOffset{0.0f};
    glm::quat meshRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 meshScale{1.0f};
    bool castsBlobShadow = false;
    // Below 0 the blob shadow lies on the renderer's ground, fading as the mesh rises; at 0
    // or more it lies this far under the mesh's lowest point, for things resting on raised
    // surfaces (a note on a field's bed).
    float blobShadowGap = -1.0f;
    bool visible = true;

    // The mesh's own space to world space: the object's matrix times the mesh placement.
    [[nodiscard]] glm::mat4 MeshToWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
