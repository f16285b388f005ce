#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its object's forward (+Z) axis, with the ambient light that
// fills the shadowed sides. Every active one lights the world; with none active the renderer
// uses a soft default sun, so a scene without lights still reads.
class Light : public Component {
public:
    glm::vec4 Color{1.0f, 0.97f, 0.92f, 1.0f};  // sRGB
    float Intensity = 1.0f;
    glm::vec4 Ambient{0.55f, 0.57f, 0.62f, 1.0f};  // sRGB, added once however many lights shine
};

}  // namespace engine
