#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/Primitive.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshInstance.h"

namespace engine {

// The light a frame's meshes are shaded with.
struct SceneLight {
    glm::vec3 towardsLight{0.0f, 1.0f, 0.0f};  // unit vector pointing at the light
    glm::vec3 color{1.0f};                     // colour times intensity
    glm::vec3 ambient{0.5f};
};

// The GPU copies of the primitive meshes and one instance buffer shared by them: each run of
// instances of one primitive is a single instanced draw call.
class InstancedMeshes {
public:
    InstancedMeshes();
    ~InstancedMeshes();
    InstancedMeshes(const InstancedMeshes&) = delete;
    InstancedMeshes& operator=(const InstancedMeshes&) = delete;

    // Sends the frame's instances; runs refer to ranges of this list.
    void Upload(const std::vector<MeshInstance>& instances);
    // Sets the shader up for a pass of draws.
    void Begin(const glm::mat4& viewProjection, const glm::vec3& eye, const SceneLight& light);
    void Draw(Primitive primitive, int first, int count);

private:
    struct Mesh {
        unsigned vao = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };

    GlProgram program_;
    int uViewProjection_ = -1;
    int uEye_ = -1;
    int uTwoSided_ = -1;
    int uTowardsLight_ = -1;
    int uLightColor_ = -1;
    int uAmbient_ = -1;
    std::array<Mesh, kPrimitiveCount> meshes_{};
    unsigned instanceBuffer_ = 0;
    size_t capacity_ = 0;
};

}  // namespace engine
