#include "render/Renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "render/Gl.h"
#include "render/UiRenderer.h"
#include "render/WorldRenderer.h"

namespace render {

Renderer::Renderer() : _world(std::make_unique<WorldRenderer>()), _ui(std::make_unique<UiRenderer>()) {}

Renderer::~Renderer() = default;

size_t Renderer::LastWorldInstanceCount() const {
    return _world->InstanceCount();
}

void Renderer::Render(engine::Engine& engine, int width, int height) {
    const float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
    _world->Collect(engine);
    const WorldBounds& bounds = _world->Bounds();
    if (bounds.Empty()) {
        _camera = MakeOverviewCamera(glm::vec3(0.0f), 8.0f, aspect);
    } else {
        const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
        _camera = MakeOverviewCamera(centre, glm::length(bounds.max - bounds.min) * 0.5f, aspect);
    }

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // A soft warm sky behind everything the hotel does not cover.
    glClearColor(0.62f, 0.80f, 0.93f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _world->Draw(_camera);
    _ui->Draw(engine, _camera, width, height);
}

}  // namespace render
