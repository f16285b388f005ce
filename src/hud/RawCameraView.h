#pragma once

#include "core/BehaviourComponent.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace ui {

// The preview rig a panel copies from a template to show a character: the character is placed at
// SpawnPlace and Camera draws it into the panel's image.
class RawCameraView : public core::BehaviourComponent {
public:
    engine::Transform* SpawnPlace = nullptr;
    engine::Camera* Camera = nullptr;
};

}  // namespace ui
