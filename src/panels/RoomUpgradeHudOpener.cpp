/*
 * Answers the game manager's ROOM_UPGRADED event by showing the upgrade panel for that room; the
 * managers must be injected before Initialize runs, because it subscribes through one of them.
 */
#include "panels/RoomUpgradeHudOpener.h"

#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/RoomUpgradeHudMediator.h"

namespace ui {

void RoomUpgradeHudOpener::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&RoomUpgradeHudOpener::_gameManager);
    fields.Private(&RoomUpgradeHudOpener::_hudManager);
}

void RoomUpgradeHudOpener::Initialize() {
    _subscriptions.Add(_gameManager->ROOM_UPGRADED, this, &RoomUpgradeHudOpener::OnRoomUpgraded);
}

// The room is dereferenced unchecked, so the event must carry one.
void RoomUpgradeHudOpener::OnRoomUpgraded(level::RoomController* room) {
    _hudManager->ShowAdditional<RoomUpgradeHudMediator>(*room);
}

}  // namespace ui
