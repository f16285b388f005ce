#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

// A sprite by atlas name (empty: a plain rounded panel of the colour), with a horizontal fill
// amount for bars.
class Image : public Component {
public:
    std::string Sprite;
    glm::vec4 Color{1.0f};
    float FillAmount = 1.0f;  // 0…1 of the width shown, from the left
    bool RaycastTarget = true;
};

}  // namespace engine
