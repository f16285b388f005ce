#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "render/CameraView.h"
#include "render/UiPictures.h"

namespace engine {
class Engine;
}

namespace render {

class Framebuffer;
class WorldRenderer;
class UiRenderer;

// Draws one frame of the game into the bound framebuffer: first what cameras with a render target
// see (a raw image shows it), then the world from the screen's cameras by depth (an overview of the
// hotel while there is none), then the world-space labels and the screen UI.
// Needs a current OpenGL 3.3 context for its whole life.
class Renderer {
public:
    // Makes the font's glyphs and the icons itself, every time.
    Renderer();
    // With pictures made beforehand (UiPictures::Prepare, read from a cache beside the save).
    explicit Renderer(UiPictures pictures);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the framebuffer bound now, which is width × height pixels.
    void Render(engine::Engine& engine, int width, int height);

    // The world's picture is drawn this many times the screen's width and height, 0.1…1 (1: every
    // pixel), then stretched over the screen; the labels and panels are drawn on it at full
    // resolution.
    void SetWorldScale(float scale);
    float WorldScale() const { return _worldScale; }

    // The camera of the last frame, e.g. to map world points to the screen.
    const CameraView& LastCamera() const { return _camera; }
    size_t LastWorldInstanceCount() const;

private:
    // Draws what every camera with a render target sees into its target.
    void RenderTargets(engine::Engine& engine);
    // Draws the world from the screen's cameras into the bound framebuffer, width × height pixels.
    void RenderWorld(engine::Engine& engine, int width, int height);

    std::unique_ptr<WorldRenderer> _world;
    std::map<std::string, std::unique_ptr<Framebuffer>, std::less<>> _targets;  // by render target name
    std::set<std::string, std::less<>> _failedTargets;                          // reported once each
    std::unique_ptr<UiRenderer> _ui;
    CameraView _camera;
    float _worldScale = 1.0f;
    std::unique_ptr<Framebuffer> _scaledWorld;  // while the world is drawn at a lower scale
};

}  // namespace render
