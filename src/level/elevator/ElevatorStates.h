#pragma once

#include <memory>

#include "core/State.h"
#include "core/SubscriptionSet.h"

namespace core {
class Timer;
}

namespace level {
class GameManager;

class AreaController;
class ElevatorController;
class ItemController;

// Every elevator state releases what it subscribed and registered when it is left.
class ElevatorState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    // Registers a zone for as long as the state lasts.
    void RegisterZone(const std::shared_ptr<ItemController>& zone);
    // Registers the hotels panel's zone for as long as the state lasts, and again each time the
    // player has left it after a visit took it: every stop on the elevator opens the panel, but
    // closing the panel while still standing there does not open it again.
    void OfferHotelsPanel();
    // The outside walls show the mesh of the hotel level.
    void ShowOutsideWalls(int lvl);
    // The state that follows once the elevator's area is bought: locked below the last level.
    std::shared_ptr<ElevatorState> StateForAreaBought() const;

    ElevatorController* _elevator = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
};

// Decides the first real state: the next hotel must be in the build, then the saved flag, the
// area and the saved hotel level decide.
class ElevatorInitializeState final : public ElevatorState {
public:
    void Initialize() override;

private:
    std::shared_ptr<AreaController> _area;
};

// Invisible until its area is bought.
class ElevatorHiddenState final : public ElevatorState {
public:
    void Initialize() override;

private:
    void OnAreaPurchased(AreaController* area);

    std::shared_ptr<AreaController> _area;
};

// The last hotel of the build: the elevator leads to no new hotel. Invisible until its area is
// bought; then it says so on its label and its zone opens the hotels panel (travel back, renovate).
class ElevatorNoHotelSceneState final : public ElevatorState {
public:
    // Keys of the string tables.
    static constexpr const char* kMoreHotelsSoon = "elevator.more_soon";  // below the last level
    static constexpr const char* kAllHotelsOpen = "elevator.all_open";    // at the last level

    void Initialize() override;

private:
    void OnAreaPurchased(AreaController* area);
    void ShowSign();
    void ShowLabelText(int lvl);

    std::shared_ptr<AreaController> _area;
    bool _shown = false;
};

// Locked until the hotel's last level; standing in its zone says which level.
class ElevatorWaitForLevelState final : public ElevatorState {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
    void OnLvlChanged(int lvl);
};

// Open for purchase: the player pays while standing in the zone.
class ElevatorReadyToPurchaseState final : public ElevatorState {
public:
    void Initialize() override;

private:
    void PlayerOnItem(ItemController* zone);
};

// Bought: the doors open while the player is near, and its zone opens the hotels panel.
class ElevatorPurchasedState final : public ElevatorState {
public:
    static constexpr float kDoorOpenDistance = 5.0f;  // metres between the player and the elevator

    void Initialize() override;

private:
    void OnOneSecondTick();
};

}  // namespace level
