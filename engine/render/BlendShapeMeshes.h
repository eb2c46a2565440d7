#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshInstance.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class BlendShapeRenderer;

// Draws blend-shape meshes with the shader of the instanced meshes, which must be in use
// (InstancedMeshes::Begin): each mesh is blended on the CPU and sent as it looks this frame.
class BlendShapeMeshes {
public:
    BlendShapeMeshes();
    ~BlendShapeMeshes();
    BlendShapeMeshes(const BlendShapeMeshes&) = delete;
    BlendShapeMeshes& operator=(const BlendShapeMeshes&) = delete;

    // Returns the number of draw calls.
    int Draw(const std::vector<BlendShapeRenderer*>& renderers);

private:
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned instanceBuffer_ = 0;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<MeshVertex> vertices_;
};

}  // namespace engine
