/*
 * Animates object properties and runs delayed calls, both advanced by Step after each engine
 * update. The creating methods wrap a property in two functions, one that reads the start value
 * and one that writes a blended value, and Add queues them as a Tween. Killing a tween sets a
 * flag, and Step removes flagged tweens after its loop. A TweenAnchor on the target object ties
 * tweens and delays to that object's life, and its deactivation count tells a delay whether the
 * object was switched off in the meantime.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnchor.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Frame times add up with rounding errors: a second of sixty frames may fall short by a few
// microseconds, and must still end on the sixtieth frame.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

Tween& Tween::SetEase(Ease ease, float overshoot) {
    _ease = ease;
    _overshoot = overshoot;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

// Subscribes to the engine's update event; the destructor unsubscribes through the same reference,
// so the engine must outlive the tweener.
Tweener::Tweener(Engine& engine) : _engine(engine) {
    _engine.AFTER_UPDATE.Add(this, &Tweener::OnAfterUpdate);
}

Tweener::~Tweener() {
    _engine.AFTER_UPDATE.Remove(this, &Tweener::OnAfterUpdate);
}

void Tweener::OnAfterUpdate() {
    Step(_engine.GetTime().DeltaTime());
}

// Reuses the object's anchor if it has one. Kill and IsTweening find an object's tweens by
// comparing anchor pointers, which works because tweens of one object share its anchor.
std::shared_ptr<TweenAnchor> Tweener::AnchorOf(GameObject& object) {
    if (auto anchor = object.GetSharedComponent<TweenAnchor>()) return anchor;
    TweenAnchor& added = object.AddComponent<TweenAnchor>();
    return std::static_pointer_cast<TweenAnchor>(object.SharedComponent(added));
}

// The begin function does not run here but in the tween's first step, so a tween starts from
// wherever its target is by then.
Tween& Tweener::Add(GameObject& target, float duration, std::function<void()> begin,
                    std::function<void(float)> apply) {
    auto tween = std::make_shared<Tween>();
    tween->_id = ++_lastId;
    tween->_anchor = AnchorOf(target);
    // A negative duration becomes zero, and such a tween reaches its end in its first step.
    tween->_duration = std::max(duration, 0.0f);
    tween->_ease = kDefaultEase;
    tween->_begin = std::move(begin);
    tween->_apply = std::move(apply);
    // The list holds shared pointers, so it can grow without moving the Tween whose reference is
    // returned.
    _tweens.push_back(tween);
    return *tween;
}

Tween& Tweener::Move(Transform& transform, glm::vec3 position, float duration) {
    // The two lambdas capture by copy, so the start value lives on the heap where the first can
    // write it and the second read it.
    auto start = std::make_shared<glm::vec3>();
    // A raw pointer is enough because Step checks the object's anchor before it calls either
    // lambda.
    Transform* target = &transform;
    return Add(
        transform.GetGameObject(), duration, [=] { *start = target->Position(); },
        [=](float progress) { target->SetPosition(glm::mix(*start, position, progress)); });
}

Tween& Tweener::MoveAxis(Transform& transform, int axis, float value, float duration) {
    auto start = std::make_shared<float>();
    Transform* target = &transform;
    return Add(
        transform.GetGameObject(), duration, [=] { *start = target->Position()[axis]; },
        [=](float progress) {
            // The position is read afresh at each step and one component replaced, so tweens on
            // other axes of the same transform can run alongside.
            glm::vec3 position = target->Position();
            position[axis] = glm::mix(*start, value, progress);
            target->SetPosition(position);
        });
}

Tween& Tweener::LocalMove(Transform& transform, glm::vec3 position, float duration) {
    auto start = std::make_shared<glm::vec3>();
    Transform* target = &transform;
    return Add(
        transform.GetGameObject(), duration, [=] { *start = target->LocalPosition(); },
        [=](float progress) { target->SetLocalPosition(glm::mix(*start, position, progress)); });
}

Tween& Tweener::LocalMoveAxis(Transform& transform, int axis, float value, float duration) {
    auto start = std::make_shared<float>();
    Transform* target = &transform;
    return Add(
        transform.GetGameObject(), duration, [=] { *start = target->LocalPosition()[axis]; },
        [=](float progress) {
            // As in MoveAxis, the other two components keep whatever value they have at this step.
            glm::vec3 position = target->LocalPosition();
            position[axis] = glm::mix(*start, value, progress);
            target->SetLocalPosition(position);
        });
}

Tween& Tweener::Scale(Transform& transform, glm::vec3 scale, float duration) {
    auto start = std::make_shared<glm::vec3>();
    Transform* target = &transform;
    return Add(
        transform.GetGameObject(), duration, [=] { *start = target->LocalScale(); },
        [=](float progress) { target->SetLocalScale(glm::mix(*start, scale, progress)); });
}

Tween& Tweener::AnchorPosition(RectTransform& rect, glm::vec2 position, float duration) {
    auto start = std::make_shared<glm::vec2>();
    RectTransform* target = &rect;
    return Add(
        rect.GetGameObject(), duration, [=] { *start = target->AnchoredPosition(); },
        [=](float progress) { target->SetAnchoredPosition(glm::mix(*start, position, progress)); });
}

Tween& Tweener::Float(GameObject& target, float from, float to, float duration,
                      std::function<void(float)> setter) {
    // Both ends are given by the caller, so there is no start value to read at the first step.
    return Add(
        target, duration, [] {},
        [from, to, setter = std::move(setter)](float progress) { setter(glm::mix(from, to, progress)); });
}

// Sets flags and leaves the list alone, since a tween callback may call this while Step is walking
// it. Tweens already killed or done are not counted.
int Tweener::Kill(GameObject& target) {
    const TweenAnchor* anchor = target.GetComponent<TweenAnchor>();
    if (anchor == nullptr) return 0;
    int killed = 0;
    for (const auto& tween : _tweens) {
        if (tween->_anchor.get() != anchor || tween->_killed || tween->_done) continue;
        tween->_killed = true;
        ++killed;
    }
    return killed;
}

int Tweener::Kill(Transform& target) {
    return Kill(target.GetGameObject());
}

// Ids count up from 1 and are not reused, so the id of a tween that has ended matches nothing and
// the call has no effect.
void Tweener::Kill(uint64_t tweenId) {
    for (const auto& tween : _tweens) {
        if (tween->_id == tweenId) tween->_killed = true;
    }
}

// A destroyed target makes a tween inactive at once, even before the next step flags it as killed.
bool Tweener::IsActive(uint64_t tweenId) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& tween) {
        return tween->_id == tweenId && !tween->_killed && !tween->_done && !tween->_anchor->IsDestroyed();
    });
}

bool Tweener::IsTweening(const GameObject& target) const {
    const TweenAnchor* anchor = target.GetComponent<TweenAnchor>();
    return anchor != nullptr && std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& tween) {
               return tween->_anchor.get() == anchor && !tween->_killed && !tween->_done;
           });
}

size_t Tweener::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
        return !tween->_killed && !tween->_done && !tween->_anchor->IsDestroyed();
    }));
}

void Tweener::Delay(Component& owner, float seconds, std::function<void()> callback) {
    // Checked before AnchorOf, so a call that is dropped adds no anchor to the object.
    if (owner.IsDestroyed() || !owner.GetGameObject().ActiveInHierarchy()) return;
    GameObject& object = owner.GetGameObject();
    std::shared_ptr<TweenAnchor> anchor = AnchorOf(object);
    // Stores the present deactivation count. A later mismatch shows that the object was
    // deactivated, even if it is active again by then.
    _delays.push_back(DelayedCall{object.SharedComponent(owner), anchor, anchor->Deactivations(),
                                  std::max(seconds, 0.0f), std::move(callback)});
}

void Tweener::CancelDelays(const Component& owner) {
    std::erase_if(_delays, [&](const DelayedCall& call) {
        // Calls whose owner no longer exists are cleared out along the way.
        const auto held = call.owner.lock();
        return !held || held.get() == &owner;
    });
}

void Tweener::Step(float deltaTime) {
    // Fixed before the loop: tweens added by callbacks land behind this count and wait for the
    // next step.
    const size_t tweenCount = _tweens.size();
    for (size_t i = 0; i < tweenCount; ++i) {
        // A copy of the pointer, because a callback that adds a tween may reallocate the list
        // while this one is in use.
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->_killed || tween->_done) continue;
        if (tween->_anchor->IsDestroyed()) {
            tween->_killed = true;  // its object is gone: nothing to move, nobody to tell
            continue;
        }
        if (!tween->_started) {
            tween->_started = true;
            tween->_begin();
        }
        tween->_elapsed += deltaTime;
        // With a duration of zero the first branch is taken, so the division is never reached. For
        // a duration of 0.5 and steps of 0.25, t is 0.5 and then 1, which the default OutQuad
        // turns into 0.75 and then 1.
        const float t = tween->_elapsed >= tween->_duration - kTimeTolerance
                            ? 1.0f
                            : std::min(tween->_elapsed / tween->_duration, 1.0f);
        _engine.Guarded("tween", [&] { tween->_apply(Evaluate(tween->_ease, t, tween->_overshoot)); });
        // The apply function may have killed the tween, in which case its completion must not run.
        if (t < 1.0f || tween->_killed) continue;
        // Set before the callback, so code that asks from inside it no longer finds this tween
        // active.
        tween->_done = true;
        if (tween->_onComplete) _engine.Guarded("tween completion", tween->_onComplete);
    }
    // Erasing waits until the loop is over, so the indices above stay valid.
    std::erase_if(_tweens, [](const auto& tween) { return tween->_killed || tween->_done; });

    // Calls made during this step (even by a callback below) wait for the next one.
    std::vector<DelayedCall> due;
    const size_t delayCount = _delays.size();
    std::vector<DelayedCall> kept;
    for (size_t i = 0; i < delayCount; ++i) {
        // Each call is sorted into due or kept, or dropped if its owner or anchor is gone or the
        // object has been deactivated.
        DelayedCall& call = _delays[i];
        const auto owner = call.owner.lock();
        if (!owner || owner->IsDestroyed() || call.anchor->IsDestroyed() ||
            call.anchor->Deactivations() != call.deactivations)
            continue;
        call.remaining -= deltaTime;
        if (call.remaining <= kTimeTolerance)
            due.push_back(std::move(call));
        else
            kept.push_back(std::move(call));
    }
    // The calls just sorted leave the list and the kept ones return to its front in their old
    // order. This is finished before a due callback runs, so callbacks can add delays without
    // disturbing the loop below.
    _delays.erase(_delays.begin(), _delays.begin() + static_cast<std::ptrdiff_t>(delayCount));
    _delays.insert(_delays.begin(), std::make_move_iterator(kept.begin()),
                   std::make_move_iterator(kept.end()));
    for (DelayedCall& call : due) {
        // An earlier call of this step may have destroyed or deactivated the next one's owner.
        const auto owner = call.owner.lock();
        if (!owner || owner->IsDestroyed() || call.anchor->Deactivations() != call.deactivations) continue;
        _engine.Guarded("delayed call", call.callback);
    }
}

}  // namespace engine
