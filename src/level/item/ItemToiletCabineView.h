#pragma once

#include "level/item/ItemView.h"
#include "level/unit/AnimationType.h"

namespace engine {
class Transform;
}

namespace level {

// A toilet cabin: where a guest stands inside and which way it faces, and a door that opens for
// it and closes a moment after it left.
class ItemToiletCabineView : public ItemAimView {
public:
    static constexpr float _closeDoorDelay = 2.0f;  // seconds of game time
    static constexpr float _opneAngle = 110.0f;     // degrees, yaw of the open door

    float UnitAngle() const { return _unitAngle; }
    AnimationType UnitAnimationType() const { return _unitAnimationType; }

    // Without a door these do nothing.
    void OpenDoor();
    void CloseDoor();
    // Closes the door after _closeDoorDelay seconds of game time, while the cabin stays enabled.
    void CloseDoorWithDelay();
    bool IsDoorClosePending() const { return _closeDoorIn > 0.0f; }

    float _unitAngle = 0.0f;                                // degrees, the yaw a guest takes inside
    AnimationType _unitAnimationType = AnimationType::Sit;  // what a guest plays inside
    engine::Transform* _door = nullptr;

protected:
    void Update() override;
    // A disabled cabin drops its pending close, as a stopped coroutine would.
    void OnDisable() override { _closeDoorIn = 0.0f; }

private:
    float _closeDoorIn = 0.0f;  // seconds left before the delayed close; 0: none pending
};

}  // namespace level
