#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Shows what a camera renders into a named target (a camera's RenderTarget), stretched over the
// element's rectangle. Empty: nothing is shown but the colour.
class RawImage : public Component {
public:
    std::string Texture;  // render target name
    glm::vec4 Color{1.0f};
    bool RaycastTarget = true;
};

}  // namespace engine
