/*
 * Turns the cabin door by setting its local yaw, and runs the delayed close as a countdown that
 * Update() drains by frame time until the door shuts once.
 */
#include "level/item/ItemToiletCabineView.h"

#include "engine/Engine.h"
#include "engine/scene/Transform.h"

namespace level {

void ItemToiletCabineView::OpenDoor() {
    if (_door != nullptr) _door->SetLocalEulerAngles({0.0f, _opneAngle, 0.0f});
}

void ItemToiletCabineView::CloseDoor() {
    if (_door != nullptr) _door->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void ItemToiletCabineView::CloseDoorWithDelay() {
    // Calling this again while a close is pending restarts the full 2 seconds.
    _closeDoorIn = _closeDoorDelay;
}

void ItemToiletCabineView::Update() {
    ItemAimView::Update();
    if (_closeDoorIn <= 0.0f) return;
    _closeDoorIn -= GetEngine().GetTime().DeltaTime();
    if (_closeDoorIn <= 0.0f) {
        _closeDoorIn = 0.0f;
        CloseDoor();
    }
}

}  // namespace level
