#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class RectTransform;
class Transform;
class TweenAnchor;

// One running animation of a value from where it is when the tween first steps to an end value.
// Set it up right after creating it; the reference stays valid until the tween ends, and Id()
// names it after that.
class Tween {
public:
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Runs once the tween reaches its end (not when it is killed or its target destroyed).
    Tween& OnComplete(std::function<void()> callback);

    uint64_t Id() const { return _id; }
    float Duration() const { return _duration; }
    Ease GetEase() const { return _ease; }
    // Ends it where it is, without calling back.
    void Kill() { _killed = true; }

private:
    friend class Tweener;

    uint64_t _id = 0;
    std::shared_ptr<TweenAnchor> _anchor;  // the target object's
    float _duration = 0.0f;                // seconds of scaled game time
    float _elapsed = 0.0f;
    Ease _ease = Ease::OutQuad;
    float _overshoot = kDefaultOvershoot;
    bool _started = false;
    bool _killed = false;
    bool _done = false;
    std::function<void()> _begin;       // reads the start value at the first step
    std::function<void(float)> _apply;  // eased progress in, value out
    std::function<void()> _onComplete;
};

// Tweens and delayed calls, advanced on scaled game time after the update pass.
class Tweener {
public:
    explicit Tweener(Engine& engine);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // The ease of a tween that sets none.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // World position, all of it or one axis (0 x, 1 y, 2 z).
    Tween& Move(Transform& transform, glm::vec3 position, float duration);
    Tween& MoveAxis(Transform& transform, int axis, float value, float duration);
    Tween& MoveX(Transform& transform, float x, float duration) {
        return MoveAxis(transform, 0, x, duration);
    }
    Tween& MoveY(Transform& transform, float y, float duration) {
        return MoveAxis(transform, 1, y, duration);
    }
    Tween& MoveZ(Transform& transform, float z, float duration) {
        return MoveAxis(transform, 2, z, duration);
    }
    // Local position, all of it or one axis.
    Tween& LocalMove(Transform& transform, glm::vec3 position, float duration);
    Tween& LocalMoveAxis(Transform& transform, int axis, float value, float duration);
    Tween& Scale(Transform& transform, glm::vec3 scale, float duration);  // local scale
    Tween& Scale(Transform& transform, float scale, float duration) {
        return Scale(transform, glm::vec3(scale), duration);
    }
    Tween& AnchorPosition(RectTransform& rect, glm::vec2 position, float duration);
    // Any float through a setter; killed with, and ends with, the target object.
    Tween& Float(GameObject& target, float from, float to, float duration, std::function<void(float)> setter);

    // Ends every tween of the object without calling back; returns how many.
    int Kill(GameObject& target);
    int Kill(Transform& target);
    void Kill(uint64_t tweenId);
    bool IsActive(uint64_t tweenId) const;
    bool IsTweening(const GameObject& target) const;
    size_t ActiveCount() const;

    // Runs callback after that much game time, unless the owner is destroyed or its object is
    // deactivated before then (an inactive owner's call is dropped at once).
    void Delay(Component& owner, float seconds, std::function<void()> callback);
    // Drops the owner's pending delayed calls.
    void CancelDelays(const Component& owner);
    size_t PendingDelays() const { return _delays.size(); }

    // One step of every tween and delayed call (the engine's AFTER_UPDATE does it with the frame's
    // scaled time). What starts during a step first steps in the next one.
    void Step(float deltaTime);

private:
    struct DelayedCall {
        std::weak_ptr<Component> owner;
        std::shared_ptr<TweenAnchor> anchor;
        uint64_t deactivations;
        float remaining;  // seconds of scaled game time
        std::function<void()> callback;
    };

    void OnAfterUpdate();
    Tween& Add(GameObject& target, float duration, std::function<void()> begin,
               std::function<void(float)> apply);
    std::shared_ptr<TweenAnchor> AnchorOf(GameObject& object);

    Engine& _engine;
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<DelayedCall> _delays;
    uint64_t _lastId = 0;
};

}  // namespace engine
