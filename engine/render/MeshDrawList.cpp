/*
 * Turns the scene's mesh and line renderers into a flat instance array plus the runs that draw it.
 * Build empties the lists, Add drops what lies outside the frustum and queues the rest as items,
 * and a sort by group and depth then lets one pass cut the items into runs. Each run indexes the
 * instance array, so the runs are valid only together with the array of the same Build.
 */
#include "engine/render/MeshDrawList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/LineSegments.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

constexpr size_t kInitialItems = 1024;
// Sits above the low byte that holds the primitive, so sorting by group puts see-through items
// after solid ones.
constexpr uint32_t kSeeThrough = 0x100;

}  // namespace

MeshDrawList::MeshDrawList() {
    items_.reserve(kInitialItems);
    instances_.reserve(kInitialItems);
}

void MeshDrawList::Build(const std::vector<MeshRenderer*>& meshes, const CameraView& camera) {
    static const std::vector<LineRenderer*> kNoLines;
    Build(meshes, kNoLines, camera);
}

void MeshDrawList::Add(Primitive primitive, const glm::mat4& model, glm::vec4 color,
                       const CameraView& camera, const ViewFrustum& frustum) {
    const glm::vec3 half = PrimitiveMesh::HalfExtents(primitive);
    // The three scaled half axes added together reach at least as far as the farthest corner,
    // however the model is rotated. An unscaled box gives 0.5 + 0.5 + 0.5 = 1.5, more than its
    // true 0.87, so the test errs towards drawing.
    const float radius = glm::length(glm::vec3(model[0])) * half.x +
                         glm::length(glm::vec3(model[1])) * half.y +
                         glm::length(glm::vec3(model[2])) * half.z;
    if (!frustum.MaySee(glm::vec3(model[3]), radius)) {
        return;  // the driver would only find out after transforming every vertex
    }
    const bool seeThrough = color.a < 1.0f;
    // Distance along the view direction to the mesh's centre, not to its nearest point.
    const float depth = glm::dot(glm::vec3(model[3]) - camera.position, camera.forward);
    items_.push_back(
        {static_cast<uint32_t>(primitive) | (seeThrough ? kSeeThrough : 0), depth, {model, color}});
}

void MeshDrawList::Build(const std::vector<MeshRenderer*>& meshes,
                         const std::vector<LineRenderer*>& lines, const CameraView& camera) {
    items_.clear();
    instances_.clear();
    solid_.clear();
    seeThrough_.clear();
    const ViewFrustum frustum = ViewFrustum::Of(camera.viewProjection);
    for (const MeshRenderer* mesh : meshes) {
        if (!mesh->visible || mesh->color.a <= 0.0f || mesh->sceneObject().destroyPending()) {
            continue;
        }
        Add(mesh->primitive, mesh->MeshToWorld(), mesh->color, camera, frustum);
    }
    for (const LineRenderer* line : lines) {
        if (!line->visible || line->color.a <= 0.0f || line->sceneObject().destroyPending()) {
            continue;
        }
        const std::vector<glm::vec3>& points = line->positions();
        glm::mat4 model;
        // Starts at the second point, so a line with fewer than two points adds nothing.
        for (size_t i = 1; i < points.size(); ++i) {
            if (LineSegmentBox(points[i - 1], points[i], line->width, model)) {
                Add(Primitive::Box, model, line->color, camera, frustum);
            }
        }
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.group != b.group) {
            return a.group < b.group;
        }
        // See-through meshes blend over what is behind them; solid ones go near first so
        // the depth test spares the pixels they hide.
        return (a.group & kSeeThrough) != 0 ? a.depth > b.depth : a.depth < b.depth;
    });
    for (const Item& item : items_) {
        auto& runs = (item.group & kSeeThrough) != 0 ? seeThrough_ : solid_;
        const auto primitive = static_cast<Primitive>(item.group & 0xFF);
        // Sorting has made equal primitives adjacent, so a new run starts only where the primitive
        // changes. Three solid instances of one primitive and two of another give runs (first 0,
        // count 3) and (first 3, count 2); a see-through one after them starts at 5.
        if (runs.empty() || runs.back().primitive != primitive) {
            runs.push_back({primitive, static_cast<int>(instances_.size()), 0});
        }
        ++runs.back().count;
        instances_.push_back(item.instance);
    }
}

}  // namespace engine
