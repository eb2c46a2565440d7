/*
 * Cuts the ray down to the stretch of distances inside each convex piece of a footprint and
 * returns the nearest entry. Each piece starts with the stretch within the footprint's height,
 * which its round side or its two pairs of flat sides then narrow. Distances count in multiples of
 * the ray's direction, and negative ones lie behind its origin.
 */
#include "engine/physics/FootprintRaycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The stretch of the ray, as distances [enter, leave], inside one convex piece.
struct Span {
    float enter = -kInfinity;
    float leave = kInfinity;

    // A stretch of a single point, enter equal to leave, still counts as a hit.
    [[nodiscard]] bool empty() const { return enter > leave; }
    // Later clipping cannot undo this: enter only grows and leave only shrinks.
    void Miss() {
        enter = kInfinity;
        leave = -kInfinity;
    }
    // Keeps the part where origin + t * direction lies within [low, high].
    void Clip(float origin, float direction, float low, float high) {
        // A ray parallel to the bounds never crosses them, and dividing would give infinities or
        // NaN, so the origin alone decides.
        if (direction == 0.0f) {
            if (origin < low || origin > high) {
                Miss();
            }
            return;
        }
        float a = (low - origin) / direction;
        float b = (high - origin) / direction;
        // A negative direction meets the high bound first: origin 5, direction -1 and bounds [0,
        // 2] give 5 and 3, swapped to 3 and 5.
        if (a > b) {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
};

Span HeightSpan(const ColliderFootprint& f, const Ray& ray) {
    Span span;
    span.Clip(ray.origin.y, ray.direction.y, f.minY, f.maxY);
    return span;
}

// An upright cylinder of the footprint's height around center (x, z).
Span CylinderSpan(const ColliderFootprint& f, const Ray& ray, glm::vec2 center, float radius) {
    Span span = HeightSpan(f, ray);
    const glm::vec2 from = glm::vec2(ray.origin.x, ray.origin.z) - center;
    const glm::vec2 along{ray.direction.x, ray.direction.z};
    const float a = glm::dot(along, along);
    const float c = glm::dot(from, from) - radius * radius;
    // A vertical ray never crosses the round side: outside the radius it misses, otherwise the
    // height alone decides.
    if (a == 0.0f) {
        if (c > 0.0f) {
            span.Miss();
        }
        return span;
    }
    // Solves a*t*t + 2*b*t + c = 0. From (-5, 0) along (1, 0) with radius 2: a = 1, b = -5, c =
    // 21, discriminant 4, so the ray is inside from 3 to 7.
    const float b = glm::dot(from, along);
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) {
        span.Miss();
        return span;
    }
    const float root = std::sqrt(discriminant);
    span.enter = std::max(span.enter, (-b - root) / a);
    span.leave = std::min(span.leave, (-b + root) / a);
    return span;
}

// An upright box of the footprint's height, halfExtents along its turned axes.
Span BoxSpan(const ColliderFootprint& f, const Ray& ray, glm::vec2 halfExtents) {
    Span span = HeightSpan(f, ray);
    // The ray is projected onto the box's own axes, which turns the problem into two plain
    // interval clips.
    const glm::vec2 axisX{std::cos(f.angle), std::sin(f.angle)};
    const glm::vec2 axisZ{-axisX.y, axisX.x};
    const glm::vec2 from = glm::vec2(ray.origin.x, ray.origin.z) - f.center;
    const glm::vec2 along{ray.direction.x, ray.direction.z};
    span.Clip(glm::dot(from, axisX), glm::dot(along, axisX), -halfExtents.x, halfExtents.x);
    span.Clip(glm::dot(from, axisZ), glm::dot(along, axisZ), -halfExtents.y, halfExtents.y);
    return span;
}

}  // namespace

std::optional<float> RaycastFootprint(const ColliderFootprint& f, const Ray& ray,
                                      float maxDistance) {
    Span pieces[3];
    int count = 0;
    switch (f.kind) {
        case ColliderFootprint::Kind::Circle:
            pieces[count++] = CylinderSpan(f, ray, f.center, f.radius);
            break;
        case ColliderFootprint::Kind::Box:
            pieces[count++] = BoxSpan(f, ray, f.halfExtents);
            break;
        case ColliderFootprint::Kind::Stadium: {
            // A straight middle and a round cap at each end.
            const glm::vec2 end = f.halfLength * glm::vec2(std::cos(f.angle), std::sin(f.angle));
            pieces[count++] = BoxSpan(f, ray, glm::vec2(f.halfLength, f.radius));
            pieces[count++] = CylinderSpan(f, ray, f.center + end, f.radius);
            pieces[count++] = CylinderSpan(f, ray, f.center - end, f.radius);
            break;
        }
    }
    std::optional<float> nearest;
    for (int i = 0; i < count; ++i) {
        const Span& span = pieces[i];
        // A piece wholly behind the origin must be dropped first, or its negative enter would pass
        // for a start inside.
        if (span.empty() || span.leave < 0.0f) {
            continue;
        }
        // Returns rather than skips, since a stadium's pieces overlap: from inside one cap, the
        // ray could still enter the middle further on.
        if (span.enter < 0.0f) {
            return std::nullopt;  // the ray starts inside
        }
        if (span.enter <= maxDistance && (!nearest || span.enter < *nearest)) {
            nearest = span.enter;
        }
    }
    return nearest;
}

}  // namespace engine
