#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "core/SubscriptionSet.h"
#include "level/unit/UnitState.h"

namespace game {
class LevelView;
}  // namespace game

namespace level {
class GameManager;

class ItemToiletController;
class RoomController;
class ToiletController;
class UnitController;

// Standing still: in a queue place, or wherever a walk ended.
class UnitIdleState : public UnitState {
public:
    void Initialize() override;
};

// Walking to a point; the walk ends within kReachDistance of it, however long that takes.
class UnitWalkState : public UnitState {
public:
    static constexpr float kReachDistance = 0.05f;  // metres

    UnitWalkState() = default;
    explicit UnitWalkState(const glm::vec3& position) : _endPosition(position) {}

    void Initialize() override;

    const glm::vec3& EndPosition() const { return _endPosition; }

    // Stops and stands where it is until released, then walks on: a guest in a queue waits for
    // the one ahead of it to move up (LineController::KeepDistance).
    void Hold(bool held);
    bool IsHeld() const { return _held; }

protected:
    // The walk ended. The plain walk stands still; the walks with a purpose go on from here.
    virtual void OnReachDistance();

    glm::vec3 _endPosition{0.0f};

private:
    void OnTick();

    bool _held = false;
};

// From the queue to the room reserved at check-in.
class UnitWalkToRoomState : public UnitWalkState {
public:
    void Initialize() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    void OnReachDistance() override;

private:
    std::shared_ptr<RoomController> _room;
    std::shared_ptr<GameManager> _gameManager;
};

// Asleep in the room for the room's stay, lying back on the bed.
class UnitInRoomState : public UnitState {
public:
    static constexpr float _unitSleepDistance = -1.5f;  // metres along the body's forward axis

    void Initialize() override;
    void Exit() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    void OnTick();
    // Where the guest goes once the stay is over: to a soda machine of the room's area that has a
    // can, else on (GoOnFromRoom).
    void LeaveRoom();

    float _stayDuration = 0.0f;  // seconds left, counts down from the room's StayDuration
    std::shared_ptr<RoomController> _room;
    glm::vec3 _initLocalPosition{0.0f};  // the body's own place, put back on leaving
    std::shared_ptr<game::LevelView> _levelView;
    std::shared_ptr<GameManager> _gameManager;
};

// To a free toilet cabin; its door opens as the guest comes near.
class UnitWalkToCabineState : public UnitWalkState {
public:
    static constexpr float _openDoorDistance = 2.0f;  // metres

    UnitWalkToCabineState(std::shared_ptr<ToiletController> toilet,
                          std::shared_ptr<ItemToiletController> item);

    void Initialize() override;
    void Exit() override;

protected:
    void OnReachDistance() override;

private:
    void OnDoorTick();

    std::shared_ptr<ToiletController> _toilet;
    std::shared_ptr<ItemToiletController> _cabine;
    core::SubscriptionSet _doorSubscription;  // until the door is open
};

// Inside a cabin for the toilet's stay, door closed.
class UnitInToiletCabineState : public UnitState {
public:
    explicit UnitInToiletCabineState(std::shared_ptr<ItemToiletController> cabine);

    void Initialize() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    void OnTick();

    std::shared_ptr<ItemToiletController> _cabine;
    float _toiletDuration = 0.0f;  // seconds left inside
    std::shared_ptr<game::LevelView> _levelView;
};

// Out of the hotel: at the exit the guest asks to be removed.
class UnitWalkToRemoveState : public UnitWalkState {
public:
    explicit UnitWalkToRemoveState(const glm::vec3& position) : UnitWalkState(position) {}

    void Initialize() override;

protected:
    void OnReachDistance() override;
};

// A receptionist behind a desk, for good.
class UnitReceptionState : public UnitState {
public:
    void Initialize() override;
};

// A guest done with its room (and its drink): a free cabin of the first bought toilet of the room's
// area, else a free place in its line, else out of the hotel.
void GoOnFromRoom(const std::shared_ptr<UnitController>& unit, const GameManager& manager,
                  const game::LevelView& levelView);

// Where guests appear and leave: the hotel's spawn point, which every hotel scene must have.
glm::vec3 UnitSpawnPosition(const game::LevelView& levelView);

}  // namespace level
