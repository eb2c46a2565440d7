#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/BlendShapeMesh.h"
#include "engine/graphics/DrawableSlot.h"

namespace engine {

// Draws a blend-shape mesh in a flat colour, each of its target shapes blended in by a
// weight of its own (0 .. 1), in the object's own space.
class BlendShapeRenderer final : public Component, public DrawableSlot {
public:
    glm::vec4 color{1.0f};
    bool visible = true;

    [[nodiscard]] const BlendShapeMesh* mesh() const { return mesh_.get(); }
    // Every weight starts at 0.
    void SetMesh(std::shared_ptr<const BlendShapeMesh> mesh);

    [[nodiscard]] int blendShapeCount() const { return static_cast<int>(weights_.size()); }
    // -1 when the mesh has no target of that name.
    [[nodiscard]] int GetBlendShapeIndex(std::string_view name) const;
    // 0 for an index the mesh does not have.
    [[nodiscard]] float GetBlendShapeWeight(int index) const;
    // Held within 0 .. 1; an index the mesh does not have is ignored.
    void SetBlendShapeWeight(int index, float weight);

    // The mesh's vertices as the weights shape them now (normals re-normalised).
    void BlendedVertices(std::vector<glm::vec3>& positions, std::vector<glm::vec3>& normals) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const BlendShapeMesh> mesh_;
    std::vector<float> weights_;
};

}  // namespace engine
