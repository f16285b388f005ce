#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MeshRenderer.h"
#include "render/CameraView.h"
#include "render/Gl.h"

namespace engine {
class Animator;
class Component;
class Engine;
class Figure;
class GameObject;
class Light;
class ParticleBurst;
class Scene;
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
//
// What is drawn is found by a walk over the scenes only when the object tree changed or something
// shown was hidden (or the other way round); between those, the kept list is read. Opaque meshes
// that have not moved since the list was made (the scenery, the furniture) stay in an instance
// buffer of their own, uploaded again only when that set changes; a mesh that moves leaves it for
// the instances streamed every frame (figures, particles, moving props).
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Fills this frame's instance lists; Bounds() is valid after it.
    void Collect(engine::Engine& engine);
    const WorldBounds& Bounds() const { return _bounds; }
    // Draws what Collect found into the bound framebuffer.
    void Draw(const CameraView& camera);

    size_t InstanceCount() const;
    // How often the kept list was made again by a walk, and the still meshes uploaded.
    uint64_t WalkCount() const { return _walks; }
    uint64_t StillUploadCount() const { return _stillUploads; }

private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
    };
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
        GLuint stillVao = 0, stillInstances = 0;  // the meshes that stay put
        GLsizei indexCount = 0;
    };
    static constexpr size_t kShapeCount = 5;

    // One mesh of the kept list, with what its instance was made from.
    struct KeptMesh {
        engine::MeshRenderer* mesh;
        const engine::GameObject* object;
        glm::mat4 world;  // of the object when the instance was made
        engine::MeshShape shape;
        glm::vec3 offset, size;
        glm::vec4 color;
        int layer;  // 0: every camera's; others only for cameras whose mask has it
        Instance instance;
        int unchangedFrames;  // since the instance last changed
        bool still;           // opaque and unchanged for a while: in the still buffer
        bool hidden = false;  // still, and wholly behind an occluder from the camera: not drawn
    };
    struct Occluder {
        size_t mesh;        // into _meshesKept
        glm::mat4 toLocal;  // from the world into its unit box
    };
    struct KeptFigure {
        engine::Figure* figure;
        const engine::Animator* animator;  // or nullptr
        const engine::GameObject* object;
    };
    struct KeptBurst {
        engine::ParticleBurst* burst;
        const engine::GameObject* object;
    };
    struct KeptLight {
        engine::Light* light;
        const engine::GameObject* object;
    };
    // Frames a mesh stays unchanged before it joins the still buffer: a note landing on a pile
    // settles, a note flying to the wallet does not.
    static constexpr int kFramesToSettle = 30;
    struct StillShape {
        std::vector<size_t> meshes;  // into _meshesKept, nearest first along _sortedForward
        size_t uploaded = 0;         // instances in the buffer
        bool stale = true;           // the set or an instance changed since the upload
    };

    bool KeptListIsCurrent(engine::Engine& engine) const;
    void Walk(engine::Engine& engine);
    void Visit(engine::GameObject& object, const std::vector<KeptMesh>& before);
    void Add(engine::MeshShape shape, const glm::mat4& model, const glm::vec4& color, int layer = 0);
    void UploadStill(const CameraView& camera);
    // Chooses the occluders among the still boxes, the largest ones.
    void ChooseOccluders();
    // Marks the still meshes the camera cannot see, wholly behind an occluder (a plot under a
    // floor), and the shapes whose hidden ones changed as stale.
    void HideOccluded(const CameraView& camera);
    // Draws the instances of each shape; `cull` leaves out the far side of the closed ones.
    void DrawList(std::array<std::vector<Instance>, kShapeCount>& lists, bool cull);

    std::unique_ptr<Shader> _shader;
    struct Uniforms {
        GLint viewProjection = -1, cameraPosition = -1, ambient = -1;
        std::array<GLint, 2> lightDirection{-1, -1}, lightColor{-1, -1};
    } _uniforms;
    std::array<GpuMesh, kShapeCount> _meshes{};
    std::array<std::vector<Instance>, kShapeCount> _opaque;    // streamed this frame
    std::array<std::vector<Instance>, kShapeCount> _mirrored;  // opaque, their winding turned round
    std::array<std::vector<Instance>, kShapeCount> _transparent;
    // Shapes on a layer other than 0: few, streamed every frame and filtered by each camera's mask.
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

    // The kept list and what tells it is still right.
    std::vector<KeptMesh> _meshesKept;
    std::vector<KeptFigure> _figuresKept;
    std::vector<KeptBurst> _burstsKept;
    std::vector<KeptLight> _lightsKept;
    std::vector<const engine::GameObject*> _hiddenKept;   // skipped by the walk: not active
    std::vector<const engine::Component*> _disabledKept;  // drawable but disabled
    std::vector<const engine::Scene*> _scenesKept;
    uint64_t _keptVersion = UINT64_MAX;  // the engine's hierarchy version of the walk
    std::array<StillShape, kShapeCount> _still;
    glm::vec3 _sortedForward{0.0f};  // the view direction the still meshes are sorted along
    std::vector<Occluder> _occluders;
    glm::mat4 _occludedFor{0.0f};  // the view and projection the hidden still meshes were found for
    WorldBounds _stillBounds;
    uint64_t _walks = 0, _stillUploads = 0;
};

}  // namespace render
