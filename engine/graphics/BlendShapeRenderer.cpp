/*
 * Holds one weight for each target of the mesh and computes the blended vertices on the CPU.
 * SetMesh sizes the weights and resets them, so it has to come before any weight is set and
 * discards earlier ones. Index checks go by the number of weights, which is 0 without a mesh.
 */
#include "engine/graphics/BlendShapeRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"

namespace engine {

void BlendShapeRenderer::SetMesh(std::shared_ptr<const BlendShapeMesh> mesh) {
    mesh_ = std::move(mesh);
    weights_.assign(mesh_ ? mesh_->shapes.size() : 0, 0.0f);
}

int BlendShapeRenderer::GetBlendShapeIndex(std::string_view name) const {
    return mesh_ ? mesh_->GetBlendShapeIndex(name) : -1;
}

float BlendShapeRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void BlendShapeRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < blendShapeCount()) {
        weights_[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, 1.0f);
    }
}

// Replaces whatever the two vectors held; without a mesh both end up empty. Each target needs as
// many positions and normals as the base, as they are read by the same index.
void BlendShapeRenderer::BlendedVertices(std::vector<glm::vec3>& positions,
                                         std::vector<glm::vec3>& normals) const {
    positions.clear();
    normals.clear();
    if (!mesh_) {
        return;
    }
    positions = mesh_->positions;
    normals = mesh_->normals;
    for (size_t s = 0; s < mesh_->shapes.size(); ++s) {
        const float weight = weights_[s];
        if (weight == 0.0f) {
            continue;
        }
        const BlendShapeMesh::Shape& shape = mesh_->shapes[s];
        for (size_t v = 0; v < positions.size(); ++v) {
            // Moves are measured from the base mesh, not from the running sum, so targets do not
            // distort each other. A base y of 0.5 with a target y of 0 at weight 0.5 gives 0.25.
            positions[v] += (shape.positions[v] - mesh_->positions[v]) * weight;
            normals[v] += (shape.normals[v] - mesh_->normals[v]) * weight;
        }
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // Opposing moves can cancel a normal out; dividing by its zero length would give NaN, so
        // it points up instead.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

void BlendShapeRenderer::OnEnable() {
    Drawables::Join(*this);
}

void BlendShapeRenderer::OnDisable() {
    Drawables::Leave(*this);
}

}  // namespace engine
