/*
 * Generates the vertices and 16-bit indices of the unit primitives, centred on the origin.
 * PrimitiveMesh::Build starts with an empty mesh and picks a shape function, which appends to it
 * through a Builder. Flat shapes are made of separate faces, while round ones sweep a profile of
 * rings around the Y axis. Vertices are not shared between faces with different normals, which
 * keeps the edges of a box hard. HalfExtents states the sizes separately, so it has to change
 * together with the shapes.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Round enough at the size characters, bushes and pads are drawn, and the triangle count is
// what a software renderer's frame goes on: spheres and capsules of 20 x 12 were two thirds of
// the triangles of a full level for a few dozen characters.
constexpr int kRoundSegments = 16;
// Must stay even, because BuildRound splits the sphere at ring kSphereRings / 2, the equator.
constexpr int kSphereRings = 8;

class Builder {
public:
    explicit Builder(PrimitiveMesh& mesh) : mesh_(mesh) {}

    // Returns the new vertex's index for use in Triangle. Indices are 16 bits wide, so a mesh can
    // address at most 65536 vertices.
    uint16_t Vertex(glm::vec3 position, glm::vec3 normal) {
        mesh_.vertices.push_back({position, normal});
        return static_cast<uint16_t>(mesh_.vertices.size() - 1);
    }
    void Triangle(uint16_t a, uint16_t b, uint16_t c) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    // Corners in order around the face.
    void Face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
        const uint16_t i = Vertex(a, normal);
        Vertex(b, normal);
        Vertex(c, normal);
        Vertex(d, normal);
        Triangle(i, i + 1, i + 2);
        Triangle(i, i + 2, i + 3);
    }
    // A flat disc facing up or down at height y.
    void Cap(float y, float radius, float facing) {
        const glm::vec3 normal{0.0f, facing, 0.0f};
        const uint16_t centre = Vertex({0.0f, y, 0.0f}, normal);
        // The last rim vertex repeats the first, which lets the loop below use s + 1 without
        // wrapping: at s = 15 it reaches centre + 17, the final one.
        for (int s = 0; s <= kRoundSegments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kRoundSegments;
            Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, normal);
        }
        for (int s = 0; s < kRoundSegments; ++s) {
            Triangle(centre, static_cast<uint16_t>(centre + 1 + s),
                     static_cast<uint16_t>(centre + 2 + s));
        }
    }
    // Rings of a surface of revolution around Y: each ring is (radius, height, normal's
    // radial and vertical parts); neighbouring rings are joined by quads.
    void Lathe(const std::vector<glm::vec4>& rings) {
        // Vertices already in the mesh come first, so the ring indices below are offset by their
        // number.
        const auto first = static_cast<uint16_t>(mesh_.vertices.size());
        for (const glm::vec4& ring : rings) {
            for (int s = 0; s <= kRoundSegments; ++s) {
                const float a = glm::two_pi<float>() * static_cast<float>(s) / kRoundSegments;
                const glm::vec3 around{std::cos(a), 0.0f, std::sin(a)};
                Vertex(around * ring.x + glm::vec3(0.0f, ring.y, 0.0f),
                       glm::normalize(around * ring.z + glm::vec3(0.0f, ring.w, 0.0f)));
            }
        }
        const int stride = kRoundSegments + 1;
        // Rings must run from bottom to top: a is on the lower ring and b directly above it, which
        // makes the cross product of each triangle's edges point outwards. With 16 segments a ring
        // holds 17 vertices, so vertex 3 of ring 2 is first + 37.
        for (size_t r = 0; r + 1 < rings.size(); ++r) {
            for (int s = 0; s < kRoundSegments; ++s) {
                const auto a = static_cast<uint16_t>(first + r * stride + s);
                const auto b = static_cast<uint16_t>(a + stride);
                Triangle(a, b, static_cast<uint16_t>(b + 1));
                Triangle(a, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(a + 1));
            }
        }
    }

private:
    PrimitiveMesh& mesh_;
};

// Each face lists its corners so that (b - a) x (c - a) points along its normal; for the top, (0,
// 0, 1) x (1, 0, 1) = (0, 1, 0). Another corner order would reverse the winding that face culling
// goes by.
void BuildBox(Builder& b) {
    const float h = 0.5f;
    b.Face({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    b.Face({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    b.Face({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    b.Face({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    b.Face({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    b.Face({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
}

void BuildCylinder(Builder& b) {
    b.Lathe({{0.5f, -0.5f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f, 0.0f}});
    b.Cap(0.5f, 0.5f, 1.0f);
    b.Cap(-0.5f, 0.5f, -1.0f);
}

// A sphere of radius 0.5 split at the equator, the halves pushed apart by `stretch`.
void BuildRound(Builder& b, float stretch) {
    std::vector<glm::vec4> rings;
    for (int r = 0; r <= kSphereRings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / kSphereRings;
        const float y = -std::cos(polar);
        const float radial = std::sin(polar);
        const float shift = (r < kSphereRings / 2 ? -stretch : stretch) * 0.5f;
        rings.push_back({radial * 0.5f, y * 0.5f + shift, radial, y});
        // A capsule needs the equator twice, once at the end of each half, and the quads between
        // the two form its straight side. With stretch 1 they lie at y = -0.5 and 0.5, and the
        // poles at -1 and 1. A sphere skips this, as both rings would coincide.
        if (stretch > 0.0f && r == kSphereRings / 2) {
            rings.back().y = -stretch * 0.5f;
            rings.push_back({0.5f, stretch * 0.5f, 1.0f, 0.0f});
        }
    }
    b.Lathe(rings);
}

void BuildPlane(Builder& b) {
    const float h = 0.5f;
    b.Face({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
}

void BuildQuad(Builder& b) {
    const float h = 0.5f;
    b.Face({-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, {0, 0, -1});
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Build(Primitive primitive) {
    PrimitiveMesh mesh;
    Builder b(mesh);
    switch (primitive) {
        case Primitive::Box:
            BuildBox(b);
            break;
        case Primitive::Cylinder:
            BuildCylinder(b);
            break;
        case Primitive::Sphere:
            BuildRound(b, 0.0f);
            break;
        case Primitive::Capsule:
            BuildRound(b, 1.0f);
            break;
        case Primitive::Plane:
            BuildPlane(b);
            break;
        case Primitive::Quad:
            BuildQuad(b);
            break;
    }
    return mesh;
}

// MeshDrawList culls with these, so a value that is too small makes visible meshes vanish at the
// screen's edge. The capsule's 1.0 is its radius of 0.5 plus the half stretch of 0.5.
glm::vec3 PrimitiveMesh::HalfExtents(Primitive primitive) {
    switch (primitive) {
        case Primitive::Capsule:
            return {0.5f, 1.0f, 0.5f};
        case Primitive::Plane:
            return {0.5f, 0.0f, 0.5f};
        case Primitive::Quad:
            return {0.5f, 0.5f, 0.0f};
        default:
            return glm::vec3(0.5f);
    }
}

}  // namespace engine
