#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "level/player/PlayerState.h"

namespace level {

class ItemController;

// The standing and walking states: once a second they turn the camera to the side of the place
// nearest the player.
class PlayerFindEntityState : public PlayerState {
public:
    void Initialize() override;

    virtual void OnSecondTick();
};

// Standing still: looks for a zone to work in, and walks when the stick is touched.
class PlayerIdleState : public PlayerFindEntityState {
public:
    void Initialize() override;

private:
    void OnTick();
    void OnItemAdded(ItemController* item);
    void FindItem();
};

// Walking under the stick, relative to the camera; idle again on release.
class PlayerWalkState : public PlayerFindEntityState {
public:
    static constexpr float kRadiansToDegrees = 57.29578f;
    static constexpr float kTurnOnTheSpotAngle = 90.0f;  // degrees off the heading at which walking stops

    void Initialize() override;

    // The shortest signed turn, in degrees within [-180, 180], from one yaw to another.
    static float ShortestTurn(float fromYaw, float toYaw);

private:
    void OnTick();

    float _walkSpeed = 0.0f;    // metres per second, read when walking starts
    float _rotateSpeed = 0.0f;  // turning rate factor, read when walking starts
};

// Working in a zone: the zone is taken out of the registry while the player stands in it, and goes
// back with the time still owed when the player walks away.
class PlayerItemState : public PlayerState {
public:
    explicit PlayerItemState(std::shared_ptr<ItemController> item) : _item(std::move(item)) {}

    void Initialize() override;
    void Exit() override;

    const std::shared_ptr<ItemController>& Item() const { return _item; }

protected:
    // What a kind of work does before the common entry.
    virtual void OnEnter() {}
    // Every frame: counts the work down and finishes it at zero.
    virtual void PlayerOnItem();
    // Tells the zone's owner the work is done and stands idle.
    virtual void OnItemFinished();

    std::shared_ptr<ItemController> _item;

private:
    void OnTick();
};

// Cleaning a piece of furniture.
class PlayerCleaningState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void OnEnter() override;
};

// Paying for a purchase or an upgrade: the zone's owner takes the cash and ends the zone.
class PlayerOnItemState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void OnEnter() override;
    void PlayerOnItem() override;
    void OnItemFinished() override {}
};

// Checking a guest in at a desk.
class PlayerReceptionState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;
};

// Standing at the bought elevator; the player stays until the stick is touched or a panel pauses it.
class PlayerElevatorState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void OnEnter() override;
    void OnItemFinished() override {}
};

// Standing after a purchase, until the stick is touched: no zone lookup, no ON_IDLE.
class PlayerPauseState : public PlayerState {
public:
    void Initialize() override;

private:
    void OnTick();
};

// Posing on the characters panel's stage; leaving puts the figure back where it stood.
class PlayerSelectionState : public PlayerState {
public:
    static constexpr float kStageYaw = 170.0f;  // degrees, facing the panel's camera

    explicit PlayerSelectionState(const glm::vec3& position) : _position(position) {}

    void Initialize() override;
    void Exit() override;

private:
    glm::vec3 _position;
    glm::vec3 _positionCached{0.0f};
};

}  // namespace level
