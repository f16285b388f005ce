/*
 * Draws a whole frame: camera previews into their own textures, then the world, then the interface
 * on top. Render sets the order: layout and the collecting of the world come first, RenderTargets
 * fills the named textures, RenderWorld draws the screen's cameras, and the UI pass looks those
 * textures up by name. When the world scale is below one, the world goes through a smaller
 * framebuffer and is stretched onto the caller's, while the interface keeps full resolution.
 * RenderWorld leaves in _camera the view that the UI pass is given.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "render/Framebuffer.h"
#include "render/Gl.h"
#include "render/UiRenderer.h"
#include "render/WorldRenderer.h"

namespace render {

Renderer::Renderer() : Renderer(UiPictures::Make()) {}

Renderer::Renderer(UiPictures pictures)
    : _world(std::make_unique<WorldRenderer>()), _ui(std::make_unique<UiRenderer>(std::move(pictures))) {}

// Defaulted here, where WorldRenderer and UiRenderer are complete types, as unique_ptr needs to
// delete them.
Renderer::~Renderer() = default;

size_t Renderer::LastWorldInstanceCount() const {
    return _world->InstanceCount();
}

namespace {

CameraView ViewOf(const engine::Camera& camera) {
    CameraView view;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    const engine::Transform& transform = camera.GetTransform();
    view.position = transform.Position();
    view.forward = transform.Forward();
    view.right = transform.Right();
    view.up = transform.Up();
    view.cullingMask = camera.CullingMask;
    return view;
}

void Clear(glm::vec4 color) {
    // glClear obeys both the scissor box and the depth mask, so state left by an earlier pass
    // could otherwise keep part of the target from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A soft sky behind everything the hotel does not cover; a camera's own colour wins unless it is
// the untouched black default.
constexpr glm::vec4 kSky{0.62f, 0.80f, 0.93f, 1.0f};

}  // namespace

void Renderer::RenderWorld(engine::Engine& engine, int width, int height) {
    std::vector<engine::Camera*> cameras;
    for (engine::Camera* camera : engine.GetEventSystem().Cameras())
        if (camera->IsActiveAndEnabled() && camera->RenderTarget.empty()) cameras.push_back(camera);
    // Lower Depth draws first and so lies beneath. The stable sort keeps cameras of equal Depth in
    // the order the event system lists them, so they do not swap from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](engine::Camera* a, engine::Camera* b) { return a->Depth < b->Depth; });

    const float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
    // With no camera for the screen, an overview is framed from the world's bounds: half the box's
    // diagonal serves as the radius, so a box of 6 by 0 by 8 gives 5. An empty world gets a radius
    // of 8 about the origin.
    if (cameras.empty()) {
        const WorldBounds& bounds = _world->Bounds();
        if (bounds.Empty()) {
            _camera = MakeOverviewCamera(glm::vec3(0.0f), 8.0f, aspect);
        } else {
            const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
            _camera = MakeOverviewCamera(centre, glm::length(bounds.max - bounds.min) * 0.5f, aspect);
        }
        Clear(kSky);
        _world->Draw(_camera);
        return;
    }
    const glm::vec4 background = cameras.front()->BackgroundColor;
    Clear(background == glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) ? kSky : background);
    for (engine::Camera* camera : cameras) {
        // Only depth is cleared between cameras: each one draws over the picture so far, whatever
        // its distance.
        glClear(GL_DEPTH_BUFFER_BIT);
        _world->Draw(ViewOf(*camera));
    }
    engine::Camera* main = engine.GetEventSystem().MainCamera();
    // The main camera counts only if it draws to the screen; otherwise the topmost camera drawn
    // stands in. The list cannot be empty here, because that case returned above.
    _camera = ViewOf(main != nullptr && main->RenderTarget.empty() ? *main : *cameras.back());
}

void Renderer::RenderTargets(engine::Engine& engine) {
    std::vector<engine::Camera*> cameras;
    for (engine::Camera* camera : engine.GetEventSystem().Cameras())
        if (camera->IsActiveAndEnabled() && !camera->RenderTarget.empty()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](engine::Camera* a, engine::Camera* b) { return a->Depth < b->Depth; });
    // Names drawn into during this frame. It decides which camera clears a target and, at the end,
    // which targets are kept.
    std::map<std::string, bool, std::less<>> cleared;
    for (engine::Camera* camera : cameras) {
        const glm::ivec2 size = glm::clamp(camera->TargetSize, glm::ivec2(1), glm::ivec2(4096));
        // Creates an empty entry for a new name, which the test below then fills. This is a
        // reference into the map, so it must not be used after the erase in the error branch.
        auto& target = _targets[camera->RenderTarget];
        if (!target || target->Width() != size.x || target->Height() != size.y) {
            try {
                target = std::make_unique<Framebuffer>(size.x, size.y);
            } catch (const std::runtime_error& error) {
                // The preview goes blank; the game itself goes on being drawn.
                if (_failedTargets.insert(camera->RenderTarget).second)
                    engine::LogSink::Instance().Error("render target " + camera->RenderTarget + ": " +
                                                      error.what());
                _targets.erase(camera->RenderTarget);
                continue;
            }
        }
        target->Bind();
        if (!cleared[camera->RenderTarget]) {
            Clear(camera->BackgroundColor);
            cleared[camera->RenderTarget] = true;
        }
        _world->Draw(ViewOf(*camera));
    }
    // A target no camera draws into any more (its camera was destroyed) gives its memory back.
    for (auto it = _targets.begin(); it != _targets.end();) {
        // erase returns the following element, so the loop goes on correctly while removing.
        it = cleared.contains(it->first) ? std::next(it) : _targets.erase(it);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::SetWorldScale(float scale) {
    _worldScale = std::clamp(scale, 0.1f, 1.0f);
}

void Renderer::Render(engine::Engine& engine, int width, int height) {
    // The caller's framebuffer need not be 0, so it is remembered before the passes below bind
    // their own.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    engine.GetEventSystem().UpdateLayout();
    _world->Collect(engine);
    RenderTargets(engine);

    // At a scale of 0.7, 1280 by 720 becomes 896 by 504. The floor of 1 keeps a tiny window from
    // asking for an empty framebuffer, which its constructor refuses.
    const int worldWidth =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * _worldScale)));
    const int worldHeight =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * _worldScale)));
    // A multisampled target (a graphics card's window) takes no stretched copy: its world stays
    // whole. Those are the screens that have the fill to spare.
    GLint samples = 0;
    if (worldWidth < width && worldHeight < height) glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (worldWidth < width && worldHeight < height && samples == 0) {
        // Kept from frame to frame and made anew only when the size changes.
        if (!_scaledWorld || _scaledWorld->Width() != worldWidth || _scaledWorld->Height() != worldHeight)
            _scaledWorld = std::make_unique<Framebuffer>(worldWidth, worldHeight);
        _scaledWorld->Bind();
        glViewport(0, 0, worldWidth, worldHeight);
        RenderWorld(engine, worldWidth, worldHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _scaledWorld->Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
        // A blit is clipped by the scissor box too.
        glDisable(GL_SCISSOR_TEST);
        // Copies colour alone: the interface is drawn afterwards, and GL permits no linear filter
        // for depth.
        glBlitFramebuffer(0, 0, worldWidth, worldHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    } else {
        // Frees the small target and also marks that the world is still to be drawn, which the
        // test after the viewport reads.
        _scaledWorld.reset();
    }
    // Restores the caller's framebuffer for reading and drawing alike, after the split binding of
    // the blit or the passes before it.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glViewport(0, 0, width, height);
    if (!_scaledWorld) RenderWorld(engine, width, height);
    // A name without a target gives texture 0, as happens when its framebuffer could not be made.
    _ui->Draw(engine, _camera, width, height, [this](const std::string& name) -> GLuint {
        const auto found = _targets.find(name);
        return found != _targets.end() ? found->second->Texture() : 0;
    });
}

}  // namespace render
