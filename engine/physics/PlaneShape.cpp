#include "engine/physics/PlaneShape.h"

#include <algorithm>
#include <type_traits>

namespace engine {
namespace {

// Box2D asserts on polygons without area; a box of zero width is kept a hair wide.
constexpr float kMinHalfExtent = 1e-4f;
// Box2D's own overlap test counts shapes this close as touching; the circle tests agree.
constexpr float kTouching = 10.0f * b2_epsilon;
// Overlaps shallower than this are left alone, so a circle pushed out onto a surface stays
// put instead of being nudged again by rounding.
constexpr float kPushTolerance = 1e-4f;

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}

}  // namespace

void PlaneShape::Set(const ColliderFootprint& footprint) {
    placement_.Set(ToB2(footprint.center), footprint.angle);
    minY_ = footprint.minY;
    maxY_ = footprint.maxY;
    switch (footprint.kind) {
        case ColliderFootprint::Kind::Circle: {
            auto& circle = shape_.emplace<b2CircleShape>();
            circle.m_radius = footprint.radius;
            break;
        }
        case ColliderFootprint::Kind::Box: {
            auto& box = shape_.emplace<b2PolygonShape>();
            halfExtents_.Set(std::max(footprint.halfExtents.x, kMinHalfExtent),
                             std::max(footprint.halfExtents.y, kMinHalfExtent));
            box.SetAsBox(halfExtents_.x, halfExtents_.y);
            box.m_radius = 0.0f;  // Box2D's default skin would grow every box by a centimetre
            break;
        }
        case ColliderFootprint::Kind::Stadium: {
            auto& segment = shape_.emplace<b2EdgeShape>();
            segment.SetTwoSided({-footprint.halfLength, 0.0f}, {footprint.halfLength, 0.0f});
            segment.m_radius = footprint.radius;
            break;
        }
    }
    shape().ComputeAABB(&aabb_, placement_, 0);
}

const b2Shape& PlaneShape::shape() const {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape_);
}

bool PlaneShape::Overlaps(const PlaneShape& other) const {
    if (minY_ > other.maxY_ || other.minY_ > maxY_ || !b2TestOverlap(aabb_, other.aabb_)) {
        return false;
    }
    if (const std::optional<bool> overlaps = CircleOverlaps(other)) {
        return *overlaps;
    }
    if (const std::optional<bool> overlaps = other.CircleOverlaps(*this)) {
        return *overlaps;
    }
    return b2TestOverlap(&shape(), 0, &other.shape(), 0, placement_, other.placement_);
}

std::optional<bool> PlaneShape::CircleOverlaps(const PlaneShape& other) const {
    const auto* circle = std::get_if<b2CircleShape>(&shape_);
    if (circle == nullptr) {
        return std::nullopt;
    }
    return other.DistanceTo(placement_.p) < circle->m_radius + kTouching;
}

// From the point to this shape's outline (zero inside it).
float PlaneShape::DistanceTo(b2Vec2 point) const {
    const b2Vec2 local = b2MulT(placement_, point);
    b2Vec2 nearest{0.0f, 0.0f};
    if (std::holds_alternative<b2PolygonShape>(shape_)) {
        nearest.Set(std::clamp(local.x, -halfExtents_.x, halfExtents_.x),
                    std::clamp(local.y, -halfExtents_.y, halfExtents_.y));
    } else if (const auto* segment = std::get_if<b2EdgeShape>(&shape_)) {
        nearest.Set(std::clamp(local.x, segment->m_vertex1.x, segment->m_vertex2.x), 0.0f);
    }
    return std::max(0.0f, b2Distance(local, nearest) - shape().m_radius);
}

b2Vec2 PlaneShape::PushOut(const b2CircleShape& circle, const b2Transform& at) const {
    b2Manifold manifold;
    manifold.pointCount = 0;
    std::visit(
        [&](const auto& s) {
            using Shape = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<Shape, b2CircleShape>) {
                b2CollideCircles(&manifold, &s, placement_, &circle, at);
            } else if constexpr (std::is_same_v<Shape, b2PolygonShape>) {
                b2CollidePolygonAndCircle(&manifold, &s, placement_, &circle, at);
            } else {
                b2CollideEdgeAndCircle(&manifold, &s, placement_, &circle, at);
            }
        },
        shape_);
    if (manifold.pointCount == 0) {
        return {0.0f, 0.0f};
    }
    b2WorldManifold world;
    world.Initialize(&manifold, placement_, shape().m_radius, at, circle.m_radius);
    const float separation = world.separations[0];
    if (separation > -kPushTolerance) {
        return {0.0f, 0.0f};
    }
    // The normal points from this shape towards the circle.
    return -separation * world.normal;
}

}  // namespace engine
