#pragma once

#include <memory>

#include "core/IObserver.h"
#include "core/State.h"

namespace core {
class Context;
class Timer;
}  // namespace core

namespace level {
class GameManager;

class AreaController;
class ItemController;
class RoomController;

class RoomState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    RoomController* _room = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
};

// Decides the first real state from the saved flags, the area and the saved progress.
class RoomInitializeState final : public RoomState {
public:
    void Initialize() override;
    void Dispose() override {}
};

// Closed: waits for its area to be bought and the hotel progress to reach its target.
class RoomHiddenState final : public RoomState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnLvlChanged(int lvl);
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void CheckIsPurchasable(int progress);

    std::shared_ptr<AreaController> _area;
};

class RoomReadyToPurchaseState final : public RoomState {
public:
    void Initialize() override;
    void Dispose() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    void OnLvlChanged(int lvl);
    void PlayerOnItem(ItemController* zone);

    std::shared_ptr<core::Context> _context;  // the room's, for the game view's camera rig
};

// What the three bought states share: the furniture and the walls of the hotel level, the
// upgrade zone while an upgrade can be paid, and the interior variant the model asks for.
class RoomUpdateState : public RoomState, public core::IObserver {
public:
    void Initialize() override;
    void Dispose() override;
    void OnObjectChanged(core::Observable& observable) override;

protected:
    virtual void UpdateRoomVisual(int visualIndex);
    void SetInsideVisual(int visualIndex);
    // Every piece of furniture shows its ready look in the variant.
    void ShowFurnitureAvailable(int visualIndex);

private:
    void OnLvlChanged(int lvl);
    void CheckIsUpdatable(int progress);
    void PlayerOnItem(ItemController* zone);

    int _visualIndex = 0;
};

// Clean and waiting for a guest; the reception reserves it.
class RoomAvailableState final : public RoomUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    void UpdateRoomVisual(int visualIndex) override;
};

// A guest sleeps for the room's stay time, then leaves its fee on the room's pile.
class RoomOccupiedState final : public RoomUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    void UpdateRoomVisual(int visualIndex) override;

private:
    void OnTick();

    float _stayDuration = 0.0f;  // seconds left of the stay
};

// Dirty: every piece of furniture is a cleaning zone until it is done.
class RoomUsedState final : public RoomUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    void UpdateRoomVisual(int visualIndex) override;

private:
    void OnItemFinished(ItemController* zone);
    bool RoomCleaned() const;
};

}  // namespace level
