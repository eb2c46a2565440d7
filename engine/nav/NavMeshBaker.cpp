/*
 * Bakes walkable triangles and obstacle volumes into a Detour mesh with Recast. The ground is
 * rasterized into a heightfield, obstacles are carved out of its compact form, the rest is eroded
 * and split into regions, and their contours become polygons with height detail. Each stage reads
 * the result of the one before, so the order is fixed, and a failed stage ends the bake with null.
 * Owning pointers release the intermediate data on every return path.
 */
#include "engine/nav/NavMeshBaker.h"

#include <cmath>
#include <string_view>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <spdlog/spdlog.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

namespace engine {
namespace {

// Recast objects come from Recast's own allocator and must go back through the matching free
// function, which is part of the pointer type here so that the two cannot be mixed up.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;

using HeightfieldPtr = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactPtr = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContoursPtr = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMeshPtr = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using DetailPtr = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Recast's own messages go to the engine log.
class BakeLog final : public rcContext {
protected:
    // Progress messages are dropped; only errors and warnings are passed on.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        const std::string_view text(message, static_cast<size_t>(length));
        if (category == RC_LOG_ERROR) {
            spdlog::error("Navigation bake: {}", text);
        } else if (category == RC_LOG_WARNING) {
            spdlog::warn("Navigation bake: {}", text);
        }
    }
};

// Polygon and region tuning of the usual Recast recipe, in cells.
constexpr int kMinRegionArea = 8 * 8;      // smaller islands are dropped
constexpr int kMergeRegionArea = 20 * 20;  // smaller regions merge into a neighbour
constexpr float kMaxEdgeLength = 12.0f;    // world units
// How far a simplified contour may stray from the raw cell border: 1.3 cells are 0.26 units at a
// cell size of 0.2.
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kDetailSampleCells = 6;

rcConfig MakeConfig(const NavGeometry& geometry, const NavBuildSettings& settings) {
    rcConfig cfg{};
    const auto& tris = geometry.walkableTriangles();
    rcCalcBounds(glm::value_ptr(tris[0]), static_cast<int>(tris.size()), cfg.bmin, cfg.bmax);
    // Flat ground has no vertical extent of its own; this leaves room for a standing agent inside
    // the bounds.
    cfg.bmax[1] += settings.agentHeight;
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    const double cells = static_cast<double>(cfg.width) * cfg.height;
    if (cells > settings.maxCells) {
        // The cell count falls with the square of the cell size, hence the root. Ground of 800 by
        // 800 units at 0.2 needs 16,000,000 cells, four times the default limit, so cells double
        // to 0.4 and 4,000,000 remain. The grid must be measured again afterwards.
        cfg.cs *= static_cast<float>(std::sqrt(cells / settings.maxCells));
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        spdlog::info("Navigation bake: the ground is large, cells grow to {:.2f} units", cfg.cs);
    }
    cfg.walkableSlopeAngle = 45.0f;
    // Height and radius round up and climb rounds down, so rounding never promises an agent more
    // room or reach than the settings give. The default radius 0.5 over cells of 0.2 is 2.5, kept
    // as 3 cells or 0.6 units. The divisors come from cfg because cells may have grown.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = kMinRegionArea;
    cfg.mergeRegionArea = kMergeRegionArea;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Recast takes the sample distance in world units: 6 cells of 0.2 are 1.2 units.
    cfg.detailSampleDist = cfg.cs * kDetailSampleCells;
    cfg.detailSampleMaxError = cfg.ch;
    return cfg;
}

HeightfieldPtr RasterizeGround(rcContext& ctx, const rcConfig& cfg, const NavGeometry& geometry) {
    HeightfieldPtr solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return nullptr;
    }
    const auto& tris = geometry.walkableTriangles();
    const int triangleCount = static_cast<int>(tris.size() / 3);
    // Triangles are marked walkable directly, so neither their slope nor their winding is tested
    // at this point.
    const std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, glm::value_ptr(tris[0]), areas.data(), triangleCount, *solid,
                              cfg.walkableClimb)) {
        return nullptr;
    }
    // This filter can make spans walkable again, so it has to run before the ledge and headroom
    // filters, which may still reject them.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    return solid;
}

// Obstacles are carved before erosion, so agents keep their radius away from them too.
void CarveObstacles(rcContext& ctx, const NavGeometry& geometry, const NavBuildSettings& settings,
                    rcCompactHeightfield& chf) {
    // With an agent height of 2, a volume from 3 to 5 blocks ground between 1 and 5: an agent
    // standing at 1.5 would reach up to 3.5. Each outline has at least three points, because
    // AddObstacleBox stores no smaller one.
    for (const NavObstacleVolume& volume : geometry.obstacles()) {
        // Ground under the volume is blocked too when an agent standing there would reach
        // into it.
        rcMarkConvexPolyArea(&ctx, glm::value_ptr(volume.outline[0]),
                             static_cast<int>(volume.outline.size()),
                             volume.bottom - settings.agentHeight, volume.top, RC_NULL_AREA, chf);
    }
}

CompactPtr BuildRegions(rcContext& ctx, const rcConfig& cfg, const NavGeometry& geometry,
                        const NavBuildSettings& settings, rcHeightfield& solid) {
    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, *chf)) {
        return nullptr;
    }
    CarveObstacles(ctx, geometry, settings, *chf);
    // The distance field is measured on the eroded area and the regions grow from that field, so
    // the three calls cannot be swapped. The border size is 0 because a single tile has no
    // neighbours to match.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return nullptr;
    }
    return chf;
}

// Recast puts a surface one cell above the triangles it came from; lowering the mesh by
// that cell puts the lowest ground (and any at a whole number of cells above it) exactly
// where it is, so agents stand on the ground instead of hovering over it.
void LowerByOneCell(const rcConfig& cfg, rcPolyMesh& pmesh, rcPolyMeshDetail& dmesh) {
    for (int i = 0; i < pmesh.nverts; ++i) {
        unsigned short& y = pmesh.verts[i * 3 + 1];
        // The height is an unsigned cell count; lowering 0 would wrap to 65535, so it stays.
        y = y > 0 ? static_cast<unsigned short>(y - 1) : y;
    }
    for (int i = 0; i < dmesh.nverts; ++i) {
        // Detail vertices are in world units, so one cell is cfg.ch here instead of 1.
        dmesh.verts[i * 3 + 1] -= cfg.ch;
    }
}

NavMeshPtr CreateDetourMesh(const rcConfig& cfg, const NavBuildSettings& settings,
                            rcPolyMesh& pmesh, rcPolyMeshDetail& dmesh) {
    LowerByOneCell(cfg, pmesh, dmesh);
    // Recast leaves the flags to its user. A polygon without kNavWalkableFlag is passed over by
    // the query filters, so this must happen before the mesh data is created.
    for (int i = 0; i < pmesh.npolys; ++i) {
        pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? kNavWalkableFlag : 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    // Detour expects the agent's sizes in world units, so these come from the settings and not
    // from the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    // The polygon vertices are counted in these cells, so the possibly enlarged size must be
    // passed on.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        spdlog::error("Navigation bake: the mesh data could not be created");
        return nullptr;
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds and frees it with itself.
    // Until then the buffer belongs to this function, which is why the failure branch frees it.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        spdlog::error("Navigation bake: the mesh could not be initialised");
        return nullptr;
    }
    return mesh;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

NavMeshPtr BakeNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings) {
    // Must come first: MakeConfig and RasterizeGround read the first triangle.
    if (geometry.empty()) {
        return nullptr;
    }
    BakeLog ctx;
    const rcConfig cfg = MakeConfig(geometry, settings);
    HeightfieldPtr solid = RasterizeGround(ctx, cfg, geometry);
    CompactPtr chf = solid ? BuildRegions(ctx, cfg, geometry, settings, *solid) : nullptr;
    // Later stages work from the compact form, so the heightfield's memory is given back before
    // they allocate.
    solid.reset();
    ContoursPtr contours(rcAllocContourSet());
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    // A null chf stands for a failure in either earlier stage. The tests run left to right, so no
    // pointer is dereferenced before it is checked.
    if (!chf || !contours || !pmesh || !dmesh ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) {
        spdlog::error("Navigation bake failed before the polygon mesh");
        return nullptr;
    }
    // Recast can succeed and still produce no polygon, for example when erosion eats a narrow
    // strip, so this is a warning and not a failed stage.
    if (pmesh->npolys == 0) {
        spdlog::warn(
            "Navigation bake: nothing is walkable (the ground is narrower than an agent or "
            "covered by obstacles)");
        return nullptr;
    }
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh)) {
        spdlog::error("Navigation bake failed at the height detail");
        return nullptr;
    }
    return CreateDetourMesh(cfg, settings, *pmesh, *dmesh);
}

}  // namespace engine
