#pragma once

namespace engine {
class Transform;
}

namespace level {

// The character the player steers.
class PlayerController {
public:
    explicit PlayerController(engine::Transform& viewTransform) : _viewTransform(&viewTransform) {}
    virtual ~PlayerController() = default;

    engine::Transform& ViewTransform() const { return *_viewTransform; }

private:
    engine::Transform* _viewTransform;
};

}  // namespace level
