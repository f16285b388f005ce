/*
 * Slides the elevator's two doors by writing their local x, and keeps a flag for the last position
 * asked for. Awake has to run before the first door call, because each placement reuses the y and
 * z it recorded. A door that is not set is skipped, while a missing _showHudItemView throws when
 * it is asked for.
 */
#include "level/elevator/ElevatorView.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/item/ItemView.h"

namespace level {

ItemView& ElevatorView::ShowHudItemView() const {
    if (_showHudItemView == nullptr)
        throw std::logic_error("elevator \"" + GetGameObject().Path() + "\" has no _showHudItemView");
    return *_showHudItemView;
}

void ElevatorView::Awake() {
    // The base fills the wall sets; without this call the inherited wall methods would act on
    // empty lists.
    PlaceWithWallsView::Awake();
    if (_leftDoor != nullptr) _leftDoorClosePosition = _leftDoor->LocalPosition();
    if (_rightDoor != nullptr) _rightDoorClosePosition = _rightDoor->LocalPosition();
}

void ElevatorView::OpenDoor() {
    // The left door goes to x -0.85 and the right one to 0.85, so they part evenly around 0.
    PlaceDoors(-_doorOpenXposition, _doorOpenXposition);
    _doorsOpen = true;
}

void ElevatorView::CloseDoor() {
    PlaceDoors(0.0f, 0.0f);
    _doorsOpen = false;
}

void ElevatorView::PlaceDoors(float leftX, float rightX) {
    if (_leftDoor != nullptr)
        _leftDoor->SetLocalPosition({leftX, _leftDoorClosePosition.y, _leftDoorClosePosition.z});
    if (_rightDoor != nullptr)
        _rightDoor->SetLocalPosition({rightX, _rightDoorClosePosition.y, _rightDoorClosePosition.z});
}

}  // namespace level
