#include "render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;
// Spheres and capsules are the figures' heads, bodies and limbs, a few dozen pixels across on a
// phone: twelve sides and six rings (168 triangles a capsule, 144 a sphere) look as round there as
// sixteen and eight did, at little over half the triangles, which are most of a busy hotel's. The
// sides stay a multiple of four, so a shape still reaches its box on both axes.
constexpr int kSegments = 12;          // around the axis of spheres and capsules
constexpr int kCylinderSegments = 40;  // cylinders are also the big round floor marks: kept smooth
constexpr int kRings = 6;              // from pole to pole of a sphere; even, for the capsule's middle

void AddFace(MeshData& mesh, glm::vec3 normal, glm::vec3 u, glm::vec3 v) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 centre = normal * 0.5f;
    mesh.vertices.push_back({centre - u * 0.5f - v * 0.5f, normal});
    mesh.vertices.push_back({centre + u * 0.5f - v * 0.5f, normal});
    mesh.vertices.push_back({centre + u * 0.5f + v * 0.5f, normal});
    mesh.vertices.push_back({centre - u * 0.5f + v * 0.5f, normal});
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + index);
}

MeshData Box() {
    MeshData mesh;
    AddFace(mesh, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    AddFace(mesh, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    AddFace(mesh, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});
    AddFace(mesh, {0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    AddFace(mesh, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    AddFace(mesh, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0});
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    mesh.vertices = {{{-0.5f, 0, 0.5f}, {0, 1, 0}},
                     {{0.5f, 0, 0.5f}, {0, 1, 0}},
                     {{0.5f, 0, -0.5f}, {0, 1, 0}},
                     {{-0.5f, 0, -0.5f}, {0, 1, 0}}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// A lathe of (radius, height, normal radial part, normal up part) rings around Y, counter-clockwise
// seen from outside.
struct Ring {
    float radius, y, normalRadial, normalUp;
};

void Lathe(MeshData& mesh, const std::vector<Ring>& rings, int segments = kSegments) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Ring& ring : rings) {
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle = 2.0f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
            const float x = std::sin(angle), z = std::cos(angle);
            mesh.vertices.push_back(
                {{x * ring.radius, ring.y, z * ring.radius},
                 glm::normalize(glm::vec3(x * ring.normalRadial, ring.normalUp, z * ring.normalRadial) +
                                glm::vec3(0, 1e-6f, 0))});
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
            const uint32_t a = base + ring * stride + segment, b = a + 1;
            const uint32_t c = a + stride, d = c + 1;
            for (uint32_t index : {a, b, d, a, d, c}) mesh.indices.push_back(index);
        }
    }
}

MeshData Cylinder() {
    MeshData mesh;
    Lathe(mesh, {{0.0f, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}}, kCylinderSegments);
    Lathe(mesh, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, kCylinderSegments);
    Lathe(mesh, {{0.5f, 0.5f, 0, 1}, {0.0f, 0.5f, 0, 1}}, kCylinderSegments);
    return mesh;
}

// A sphere of radius 0.5 whose two halves sit `stretch` apart (0: a sphere).
MeshData RoundShape(float radius, float stretch) {
    MeshData mesh;
    std::vector<Ring> rings;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / kRings;  // 0 at the bottom pole
        const float radial = std::sin(polar), up = -std::cos(polar);
        const float shift = ring * 2 < kRings ? -stretch / 2 : stretch / 2;
        if (ring * 2 == kRings) {
            rings.push_back({radius, -stretch / 2, 1, 0});
            rings.push_back({radius, stretch / 2, 1, 0});
            continue;
        }
        rings.push_back({radius * radial, up * radius + shift, radial, up});
    }
    Lathe(mesh, rings);
    return mesh;
}

}  // namespace

MeshData MakePrimitive(engine::MeshShape shape) {
    switch (shape) {
        case engine::MeshShape::Box:
            return Box();
        case engine::MeshShape::Cylinder:
            return Cylinder();
        case engine::MeshShape::Capsule: {
            // Half as wide as tall, like a body or a limb: a Size of (1, 2, 1) has round caps.
            MeshData capsule = RoundShape(0.25f, 0.5f);
            for (MeshVertex& vertex : capsule.vertices) {
                vertex.position.x *= 2.0f;
                vertex.position.z *= 2.0f;
                vertex.normal = glm::normalize(vertex.normal * glm::vec3(0.5f, 1.0f, 0.5f));
            }
            return capsule;
        }
        case engine::MeshShape::Sphere:
            return RoundShape(0.5f, 0.0f);
        case engine::MeshShape::Quad:
            return Quad();
    }
    return {};
}

}  // namespace render
