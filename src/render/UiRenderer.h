#pragma once

#include "render/CameraView.h"

namespace engine {
class Engine;
}

namespace render {

// Draws the canvases: world-space labels over the world, then the screen UI on top.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(engine::Engine& engine, const CameraView& camera, int width, int height);
};

}  // namespace render
