/*
 * Runs a flight of sprites from a queue of launches to the landing of the last one. ShowParticles
 * queues a launch, Update paces LaunchOne, and a sprite's ON_MOVE_COMPLETE brings it back through
 * OnMoveComplete to the pool. _count grows with what is asked for and _displayed with what has
 * landed; the flight ends when they meet.
 */
#include "panels/sprites/UISpritesModuleView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "hud/ComponentPoolFactory.h"
#include "hud/SpriteView.h"

namespace ui {

int UISpritesModuleView::Waiting() const {
    int waiting = 0;
    for (const Launch& launch : _launches) waiting += launch.remaining;
    return waiting;
}

void UISpritesModuleView::ShowParticles(int count, const glm::vec3& startPosition) {
    if (count <= 0) return;
    // Counters restart only between flights. With 3 sprites asked for and 1 landed, 2 more make
    // _count 5, and the flight ends at the fifth landing.
    if (!IsFlying()) {
        _displayed = 0;
        _count = 0;
    }
    // Raised before LaunchOne, which may land a point at once; Counted would otherwise compare it
    // with the old total.
    _count += count;
    const bool idle = _launches.empty();
    _launches.push_back(Launch{startPosition, count});
    if (idle) {
        LaunchOne();
        _sinceLaunch = 0.0f;
    }
}

void UISpritesModuleView::Update() {
    if (_launches.empty()) return;
    _sinceLaunch += GetEngine().GetTime().DeltaTime();
    // A small allowance, so that six frames of 1/60 s count as the 0.1 s they are.
    if (_sinceLaunch + 1e-5f < _spawnDelay) return;
    // Back to zero instead of minus the delay: a frame of 0.25 s releases one sprite, not a burst
    // of two.
    _sinceLaunch = 0.0f;
    LaunchOne();
}

void UISpritesModuleView::LaunchOne() {
    Launch& launch = _launches.front();
    // Copied because pop_front below destroys the launch this reference points to.
    const glm::vec3 start = launch.startPosition;
    if (--launch.remaining == 0) _launches.pop_front();

    SpriteView* sprite = _progressSpritePool != nullptr ? _progressSpritePool->Get<SpriteView>() : nullptr;
    if (sprite == nullptr) {
        // No sprite to show (the pool has said why); the point still counts.
        Landed();
        return;
    }
    engine::Transform& transform =
        sprite->Transform() != nullptr ? sprite->Transform()->GetTransform() : sprite->GetTransform();
    transform.SetPosition(start);
    transform.SetLocalScale(glm::vec3(0.0f));
    const glm::vec3 intro = start + GetEngine().GetRandom().InsideUnitSphere() * _spriteRadius;
    // Without an icon the sprite returns to where it started, so it still lands and counts.
    glm::vec3 target = start;
    if (_progressSprite != nullptr) {
        // Placed by its anchors: bring it up to date with the screen before reading where it is.
        _progressSprite->SyncAncestors();
        target = _progressSprite->GetTransform().Position();
    }
    _flying.push_back(sprite);
    sprite->ON_MOVE_COMPLETE.Add(this, &UISpritesModuleView::OnMoveComplete);
    sprite->DoIntroAnimation(intro, target);
}

void UISpritesModuleView::OnMoveComplete(SpriteView& sprite) {
    // Sprites are reused from the pool: a handler left on would count the next landing twice.
    sprite.ON_MOVE_COMPLETE.Remove(this, &UISpritesModuleView::OnMoveComplete);
    _flying.erase(std::remove(_flying.begin(), _flying.end(), &sprite), _flying.end());
    ON_ONE_FINISHED.Raise();
    if (_progressSpritePool != nullptr) _progressSpritePool->Release(&sprite);
    Counted();
}

void UISpritesModuleView::StopAll() {
    engine::Tweener& tweener = GetEngine().GetTweener();
    for (SpriteView* sprite : _flying) {
        sprite->ON_MOVE_COMPLETE.Remove(this, &UISpritesModuleView::OnMoveComplete);
        // Tweens are killed before the release, on the sprite's object and on that of its separate
        // transform, so none goes on moving a pooled sprite.
        tweener.Kill(sprite->GetGameObject());
        if (sprite->Transform() != nullptr) tweener.Kill(sprite->Transform()->GetGameObject());
        if (_progressSpritePool != nullptr) _progressSpritePool->Release(sprite);
    }
    _flying.clear();
    _launches.clear();
    _count = 0;
    _displayed = 0;
}

void UISpritesModuleView::Landed() {
    ON_ONE_FINISHED.Raise();
    Counted();
}

void UISpritesModuleView::Counted() {
    _displayed += 1;
    // _displayed rises by one at a time, so it meets _count once per flight.
    if (_displayed == _count) ON_ALL_FINISHED.Raise(_displayed);
}

}  // namespace ui
