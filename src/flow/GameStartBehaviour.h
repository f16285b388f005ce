#pragma once

#include <memory>

#include "core/BehaviourComponent.h"

namespace core {
class Context;
class Timer;
}  // namespace core

namespace game {

class GameStateManager;

// The start-up component of the boot object: builds the game clock and the root context with the
// game-wide services, starts the game flow, and forwards every frame to the clock.
class GameStartBehaviour : public core::BehaviourComponent {
public:
    // The root context, once start-up has run.
    const std::shared_ptr<core::Context>& Context() const { return _context; }
    const std::shared_ptr<core::Timer>& Timer() const { return _timer; }

    // Takes the game down (the game flow, then the root context, then the hotel scenes and the
    // scene requests still pending) and starts it again. Called between frames.
    void Reload();
    // Takes the game down; run before the scenes go, so leaving play still finds them.
    void Shutdown();

protected:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnReleaseResources() override;

private:
    void StartUp();

    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<GameStateManager> _gameStateManager;
};

}  // namespace game
