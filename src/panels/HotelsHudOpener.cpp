/*
 * Subscribes in Initialize, which needs both injected fields set by then, and answers each hotels
 * event by passing the HUD manager to the mediator's static Open.
 */
#include "panels/HotelsHudOpener.h"

#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/HotelsHudMediator.h"

namespace ui {

void HotelsHudOpener::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&HotelsHudOpener::_gameManager);
    fields.Private(&HotelsHudOpener::_hudManager);
}

void HotelsHudOpener::Initialize() {
    _subscriptions.Add(_gameManager->ON_HOTELS_HUD_OPEN, this, &HotelsHudOpener::OnHotelsHudOpen);
}

void HotelsHudOpener::OnHotelsHudOpen() {
    HotelsHudMediator::Open(*_hudManager);
}

}  // namespace ui
