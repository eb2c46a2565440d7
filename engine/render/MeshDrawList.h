#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Primitive.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshInstance.h"

namespace engine {

class LineRenderer;
class MeshRenderer;

// One frame's meshes that the camera may see, sorted so that each primitive is one
// instanced draw: solid meshes first, near to far within each primitive, then see-through
// ones (alpha below 1), far to near within each primitive.
class MeshDrawList {
public:
    struct Run {
        Primitive primitive;
        int first;  // index into instances()
        int count;
    };

    MeshDrawList();
    void Build(const std::vector<MeshRenderer*>& meshes, const CameraView& camera);
    // The same, with the pieces of the lines drawn as thin boxes among the meshes.
    void Build(const std::vector<MeshRenderer*>& meshes, const std::vector<LineRenderer*>& lines,
               const CameraView& camera);

    [[nodiscard]] const std::vector<MeshInstance>& instances() const { return instances_; }
    [[nodiscard]] const std::vector<Run>& solidRuns() const { return solid_; }
    [[nodiscard]] const std::vector<Run>& seeThroughRuns() const { return seeThrough_; }

private:
    struct Item {
        uint32_t group;  // see-through after solid, then by primitive
        float depth;
        MeshInstance instance;
    };

    void Add(Primitive primitive, const glm::mat4& model, glm::vec4 color, const CameraView& camera,
             const ViewFrustum& frustum);

    std::vector<Item> items_;
    std::vector<MeshInstance> instances_;
    std::vector<Run> solid_;
    std::vector<Run> seeThrough_;
};

}  // namespace engine
