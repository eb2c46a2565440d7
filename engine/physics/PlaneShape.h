#pragma once

#include <optional>
#include <variant>

#include <box2d/box2d.h>

#include "engine/physics/ColliderFootprint.h"

namespace engine {

// A footprint as Box2D shapes: the outline in the (x, z) plane as a circle, a box polygon or a
// rounded segment, plus the height interval. Engine-internal: only physics sources see Box2D.
class PlaneShape {
public:
    void Set(const ColliderFootprint& footprint);

    [[nodiscard]] const b2Shape& shape() const;
    [[nodiscard]] const b2Transform& placement() const { return placement_; }
    [[nodiscard]] const b2AABB& aabb() const { return aabb_; }
    [[nodiscard]] float minY() const { return minY_; }
    [[nodiscard]] float maxY() const { return maxY_; }

    // Touching counts: a flat trigger on the ground still meets a character standing on it.
    [[nodiscard]] bool Overlaps(const PlaneShape& other) const;

    // How far a circle must move to stop overlapping this shape's outline (zero when it does
    // not overlap). Works from inside the outline too.
    [[nodiscard]] b2Vec2 PushOut(const b2CircleShape& circle, const b2Transform& at) const;

private:
    // Distance tests for the pairs with a circle, which contacts meet most (a character or a
    // helper against notes and areas); empty for the others, which go through Box2D.
    [[nodiscard]] std::optional<bool> CircleOverlaps(const PlaneShape& other) const;
    [[nodiscard]] float DistanceTo(b2Vec2 point) const;

    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> shape_;
    b2Transform placement_{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    b2AABB aabb_{};
    b2Vec2 halfExtents_{0.0f, 0.0f};  // of a box
    float minY_ = 0.0f;
    float maxY_ = 0.0f;
};

}  // namespace engine
