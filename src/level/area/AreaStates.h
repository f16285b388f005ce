#pragma once

#include <map>
#include <memory>

#include "core/State.h"

namespace core {
class Timer;
}

namespace level {
class GameManager;

class AreaController;
class HotelWallView;
class ItemController;

class AreaState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    AreaController* _area = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
};

// Decides the first real state from the saved flag and the saved hotel level.
class AreaInitializeState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override {}
};

// Locked until the hotel reaches the area's level; standing in its zone says which level.
class AreaWaitForLevelState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLvlChanged(int lvl);
    void OnAreaPurchased(AreaController* area);
    void PlayerOnItem(ItemController* zone);

    std::shared_ptr<AreaController> _prevArea;  // areas 1 and 2 have none to watch
};

class AreaReadyToPurchaseState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void PlayerOnItem(ItemController* zone);
};

// Bought: floors and walls follow the hotel level, and the walls towards bought neighbours go.
class AreaPurchasedState final : public AreaState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLvlChanged(int lvl);
    void OnAreaPurchased(AreaController* area);

    std::map<AreaController*, HotelWallView*> _wallAreaMap;  // neighbour → the wall it removes
};

}  // namespace level
