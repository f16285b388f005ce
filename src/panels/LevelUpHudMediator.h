#pragma once

#include <memory>

#include "hud/Mediator.h"
#include "panels/LevelUpHudView.h"

namespace level {
class GameManager;
}

namespace ui {

// Announces a new hotel level and pays its cash reward when the player closes it.
class LevelUpHudMediator : public Mediator<LevelUpHudView> {
public:
    explicit LevelUpHudMediator(int reward) : _reward(reward) {}

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    int Reward() const { return _reward; }
    void OnCloseButtoClick();

protected:
    void Show() override;

private:
    std::shared_ptr<level::GameManager> _gameManager;
    int _reward;  // cash
};

}  // namespace ui
