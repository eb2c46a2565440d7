#pragma once

#include <cstddef>

namespace engine {

// The vertex layout of the meshes' shader, shared by everything that draws with it:
// locations 0 and 1 are a MeshVertex's position and normal, 2 to 5 the instance's model
// matrix and 6 its colour (one MeshInstance per instance).

// Points locations 0 and 1 at the bound array buffer of MeshVertex and enables them.
void PointMeshVertexAttributes();
// Enables locations 2 to 6 as per-instance attributes.
void EnableInstanceAttributes();
// Points locations 2 to 6 at the bound array buffer of MeshInstance, from firstInstance on.
void PointInstanceAttributes(size_t firstInstance);

}  // namespace engine
