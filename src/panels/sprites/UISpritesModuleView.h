#pragma once

#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "core/BehaviourComponent.h"
#include "engine/Event.h"

namespace engine {
class RectTransform;
}

namespace ui {

class ComponentPoolFactory;
class SpriteView;

// Progress points made visible: one sprite per point pops out around a screen point and flies to
// the progress bar's icon, a new one every _spawnDelay seconds.
class UISpritesModuleView : public core::BehaviourComponent {
public:
    static constexpr float _spawnDelay = 0.1f;      // seconds between two sprites of a flight
    static constexpr float _spriteRadius = 325.0f;  // screen units around the start the sprites pop out to

    // A sprite landed.
    engine::Event<> ON_ONE_FINISHED;
    // The last sprite of the flight landed; with the number of sprites of the flight.
    engine::Event<int> ON_ALL_FINISHED;

    // Starts count sprites from startPosition (screen pixels): the first at once, the others one
    // per _spawnDelay. Sprites asked for while a flight is under way join it, so ON_ALL_FINISHED
    // comes once, after the last of them.
    void ShowParticles(int count, const glm::vec3& startPosition);
    void OnMoveComplete(SpriteView& sprite);
    // Ends the flight where it is: sprites still flying go back to the pool and count for nothing,
    // the ones not launched yet never leave.
    void StopAll();

    int Count() const { return _count; }          // sprites of the current flight
    int Displayed() const { return _displayed; }  // landed so far
    bool IsFlying() const { return _count > 0 && _displayed < _count; }
    int Waiting() const;  // not launched yet

    // Set from content.
    engine::RectTransform* _progressSprite = nullptr;  // the progress bar's icon, where sprites land
    ComponentPoolFactory* _progressSpritePool = nullptr;

protected:
    void Update() override;

private:
    struct Launch {
        glm::vec3 startPosition;
        int remaining;
    };

    void LaunchOne();
    void Landed();
    void Counted();

    std::deque<Launch> _launches;
    std::vector<SpriteView*> _flying;
    float _sinceLaunch = 0.0f;  // seconds since the last sprite left
    int _count = 0;
    int _displayed = 0;
};

}  // namespace ui
