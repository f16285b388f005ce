/*
 * Gives access to a room's scene parts, falling back where an optional one is not set; only a
 * missing configuration is an error.
 */
#include "level/room/RoomView.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace level {

const config::RoomConfig& RoomView::Config() const {
    if (_config == nullptr) throw std::logic_error("room \"" + GetGameObject().Path() + "\" has no _config");
    return *_config;
}

engine::Transform& RoomView::CustomerPosition() const {
    return _customerPosition != nullptr ? *_customerPosition : GetTransform();
}

void RoomView::SetDarkLight(bool dark) {
    if (_lightDark != nullptr) _lightDark->SetActive(dark);
}

// Switches the darkening object off, so the room starts bright however the scene left it.
void RoomView::Awake() {
    PlaceWithItemsReusableView::Awake();
    SetDarkLight(false);
}

}  // namespace level
