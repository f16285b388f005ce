#pragma once

#include <memory>

#include "level/unit/UnitStates.h"

namespace game {
class LevelView;
}

namespace level {

class GameManager;
class SodaController;

// A guest out of its room on the way to a soda machine of its area, a can kept for it meanwhile:
// no more guests set out for a machine than it has cans.
class UnitWalkToSodaState final : public UnitWalkState {
public:
    explicit UnitWalkToSodaState(std::shared_ptr<SodaController> machine);

    void Initialize() override;
    void Exit() override;
    const std::shared_ptr<SodaController>& Machine() const { return _machine; }

protected:
    void OnReachDistance() override;

private:
    std::shared_ptr<SodaController> _machine;
};

// At the machine: the drink is paid at once (a can less, its price on the pile), then the guest
// stands a moment with the can in its hand and goes on as from its room, to a toilet or out.
class UnitBuySodaState final : public UnitState {
public:
    explicit UnitBuySodaState(std::shared_ptr<SodaController> machine);

    void Initialize() override;
    void Exit() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    void OnTick();

    std::shared_ptr<SodaController> _machine;
    float _saleDuration = 0.0f;  // seconds left at the machine
    std::shared_ptr<game::LevelView> _levelView;
    std::shared_ptr<GameManager> _gameManager;
};

}  // namespace level
