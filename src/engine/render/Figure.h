#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

// An articulated character (head, body, arms, legs) that the renderer poses from the Animator on
// the same object. The colours tell guests, staff and the player apart.
class Figure : public Component {
public:
    glm::vec4 Skin{0.96f, 0.80f, 0.69f, 1.0f};
    glm::vec4 Shirt{0.2f, 0.4f, 0.8f, 1.0f};
    glm::vec4 Trousers{0.2f, 0.2f, 0.3f, 1.0f};
    glm::vec4 Hair{0.3f, 0.2f, 0.1f, 1.0f};
    float Height = 1.7f;    // metres, feet at the object's origin
    bool Female = false;    // longer hair, skirt-like lower body
    glm::vec4 Hat{0.0f};    // a cap in this colour; alpha 0: none (staff wear caps)
    glm::vec4 Apron{0.0f};  // an apron over the shirt; alpha 0: none
};

}  // namespace engine
