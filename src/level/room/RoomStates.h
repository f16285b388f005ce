#pragma once

#include <memory>

#include "core/IObserver.h"
#include "level/entity/PlaceStates.h"

namespace config {
class GameModel;
}

namespace level {
class ItemController;
class RoomAvailableState;
class RoomController;
class RoomHiddenState;
class RoomReadyToPurchaseState;

class RoomState : public PlaceState<RoomController> {};

// A bought room opens used or available, as saved; the player stands still after buying one.
struct RoomPlace : PlaceKind<RoomController, RoomState, RoomHiddenState, RoomReadyToPurchaseState,
                             RoomAvailableState, true> {
    static void EnterOpen(RoomController& room, const config::GameModel& saved);
};

class RoomInitializeState final : public PlaceInitializeState<RoomPlace> {};
class RoomHiddenState final : public PlaceHiddenState<RoomPlace> {};
class RoomReadyToPurchaseState final : public PlaceReadyToPurchaseState<RoomPlace> {};

// What the three bought states share: the furniture and the walls of the hotel level, the
// upgrade zone while an upgrade can be paid, and the interior variant the model asks for.
class RoomUpdateState : public RoomState, public core::IObserver {
public:
    void Initialize() override;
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

protected:
    void UpdateRoomVisual(int visualIndex) override;
};

// A guest sleeps for the room's stay time, then leaves its fee on the room's pile.
class RoomOccupiedState final : public RoomUpdateState {
public:
    void Initialize() override;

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

protected:
    void UpdateRoomVisual(int visualIndex) override;

private:
    void OnItemFinished(ItemController* zone);
    bool RoomCleaned() const;
};

}  // namespace level
