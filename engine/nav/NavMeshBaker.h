#pragma once

#include <memory>

class dtNavMesh;

namespace engine {

class NavGeometry;
struct NavBuildSettings;

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Polygon flag of every walkable polygon; queries include only polygons that carry it.
inline constexpr unsigned short kNavWalkableFlag = 1;

// Bakes walkable faces and obstacle volumes into a single-tile navigation mesh. Returns
// null, with a logged reason, when nothing walkable is left.
[[nodiscard]] NavMeshPtr BakeNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings);

}  // namespace engine
