#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MeshRenderer.h"
#include "render/CameraView.h"
#include "render/Gl.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace render {

class Shader;

// What the world holds this frame, found in one walk over the active objects.
struct WorldLight {
    glm::vec3 direction;  // the way the light travels
    glm::vec3 color;      // sRGB times intensity
    glm::vec3 ambient;    // sRGB
};

struct WorldBounds {
    glm::vec3 min{1e9f}, max{-1e9f};
    bool Empty() const { return min.x > max.x; }
    void Add(glm::vec3 point);
};

// Draws the meshes, the posed figures with their blob shadows and the particle bursts of every
// loaded scene, lit by the active lights.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Walks the scenes and fills the instance lists; Bounds() is valid after it.
    void Collect(engine::Engine& engine);
    const WorldBounds& Bounds() const { return _bounds; }
    // Draws what Collect found into the bound framebuffer.
    void Draw(const CameraView& camera);

    size_t InstanceCount() const;

private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
    };
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
        GLsizei indexCount = 0;
    };
    static constexpr size_t kShapeCount = 5;

    void Visit(engine::GameObject& object, double time);
    void Add(engine::MeshShape shape, const glm::mat4& model, const glm::vec4& color, int layer = 0);
    void DrawList(std::array<std::vector<Instance>, kShapeCount>& lists);

    std::unique_ptr<Shader> _shader;
    std::array<GpuMesh, kShapeCount> _meshes{};
    std::array<std::vector<Instance>, kShapeCount> _opaque;
    std::array<std::vector<Instance>, kShapeCount> _transparent;
    // Shapes on a layer other than 0: few, and filtered by each camera's mask.
    struct LayeredInstance {
        int layer;
        size_t shape;
        bool transparent;
        Instance instance;
    };
    std::vector<LayeredInstance> _layered;
    std::vector<WorldLight> _lights;
    glm::vec3 _ambient{0.0f};
    WorldBounds _bounds;
};

}  // namespace render
