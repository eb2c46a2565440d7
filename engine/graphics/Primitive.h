#pragma once

#include <cstdint>

namespace engine {

// The unit meshes every visual is built from. Each is centred on its object's origin:
// Box 1 x 1 x 1; Cylinder 1 across and 1 tall along Y; Sphere 1 across; Capsule 1 across and
// 2 tall along Y; Plane 1 x 1 in XZ facing +Y; Quad 1 x 1 in XY facing -Z.
enum class Primitive : uint8_t { Box, Cylinder, Sphere, Capsule, Plane, Quad };

inline constexpr int kPrimitiveCount = 6;

}  // namespace engine
