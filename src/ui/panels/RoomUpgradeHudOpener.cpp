/*
 * Opens the room upgrade panel each time the game manager raises ROOM_UPGRADED, between Initialize
 * and Dispose. Both injected fields must be set before Initialize runs.
 */
#include "ui/panels/RoomUpgradeHudOpener.h"

#include "level/world/GameManager.h"
#include "ui/HudManager.h"
#include "ui/panels/RoomUpgradeHudMediator.h"

namespace ui {

void RoomUpgradeHudOpener::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&RoomUpgradeHudOpener::_gameManager);
    fields.Private(&RoomUpgradeHudOpener::_hudManager);
}

void RoomUpgradeHudOpener::Initialize() {
    _gameManager->ROOM_UPGRADED.Add(this, &RoomUpgradeHudOpener::OnRoomUpgraded);
}

void RoomUpgradeHudOpener::Dispose() {
    _gameManager->ROOM_UPGRADED.Remove(this, &RoomUpgradeHudOpener::OnRoomUpgraded);
}

// The panel takes the room by reference, so the event must carry a non-null pointer.
void RoomUpgradeHudOpener::OnRoomUpgraded(level::RoomController* room) {
    _hudManager->ShowAdditional<RoomUpgradeHudMediator>(*room);
}

}  // namespace ui
