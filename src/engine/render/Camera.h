#pragma once

#include <cstdint>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Engine;

struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A view of the world from its object's transform, looking along the object's +Z with +Y up.
// It draws to the screen, or into a named render target that a RawImage shows.
class Camera : public Component {
public:
    bool Orthographic = false;
    float FieldOfView = 60.0f;      // degrees, vertical
    float OrthographicSize = 5.0f;  // metres, half the view's height
    float Near = 0.3f;              // metres
    float Far = 1000.0f;            // metres
    bool IsMain = false;
    std::string RenderTarget;         // empty: the screen
    glm::ivec2 TargetSize{512, 512};  // pixels of the render target
    glm::vec4 BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    int Depth = 0;  // cameras of one target draw in increasing depth
    // The mesh layers it draws, one bit per MeshRenderer::Layer; all of them by default.
    uint32_t CullingMask = 0xFFFFFFFFu;

    // The size of what it draws into: the screen, or its render target.
    glm::vec2 PixelSize() const;
    float Aspect() const;

    // World to view space in the OpenGL convention (looking down −Z, X right). Because the
    // world's +Z is forward, the view matrix mirrors handedness: front faces wound clockwise.
    glm::mat4 ViewMatrix() const;
    // View to clip space, depth in [−1, 1].
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // x, y: pixels from the bottom left of PixelSize(); z: metres in front of the camera (negative
    // behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the near plane through a pixel.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The first enabled camera marked IsMain, or nullptr.
    static Camera* Main(Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
