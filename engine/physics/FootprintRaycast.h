#pragma once

#include <optional>

#include "engine/camera/Ray.h"
#include "engine/physics/ColliderFootprint.h"

namespace engine {

// How far along the ray it first enters what the footprint covers: the outline on the
// ground plane raised from minY to maxY. Nothing when the ray misses within maxDistance, or
// when it starts inside (a ray from within a collider does not see that collider).
[[nodiscard]] std::optional<float> RaycastFootprint(const ColliderFootprint& footprint,
                                                    const Ray& ray, float maxDistance);

}  // namespace engine
