#pragma once

#include <memory>

#include "render/CameraView.h"

namespace engine {
class Engine;
}

namespace render {

class WorldRenderer;
class UiRenderer;

// Draws one frame of the game into the bound framebuffer: the world from the game's camera (or an
// overview of the hotel while there is none), then the world-space labels and the screen UI.
// Needs a current OpenGL 3.3 context for its whole life.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render(engine::Engine& engine, int width, int height);

    // The camera of the last frame, e.g. to map world points to the screen.
    const CameraView& LastCamera() const { return _camera; }
    size_t LastWorldInstanceCount() const;

private:
    std::unique_ptr<WorldRenderer> _world;
    std::unique_ptr<UiRenderer> _ui;
    CameraView _camera;
};

}  // namespace render
