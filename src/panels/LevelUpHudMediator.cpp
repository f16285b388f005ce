/*
 * Shows the saved level beside the reward fixed at construction, so the amount on the card is the
 * amount paid.
 */
#include "panels/LevelUpHudMediator.h"

#include "config/GameModel.h"
#include "engine/ui/Button.h"
#include "level/world/GameManager.h"

namespace ui {

void LevelUpHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&LevelUpHudMediator::_gameManager);
    Mediator<LevelUpHudView>::DeclareInjectedFields(fields);
}

void LevelUpHudMediator::Show() {
    LevelUpHudView& view = *View();
    view.SetLvl(_gameManager->Model->LoadLvl());
    view.SetReward(_reward);
    if (view.CloseButton() != nullptr)
        _subscriptions.Add(view.CloseButton()->ON_CLICK, this, &LevelUpHudMediator::OnCloseButtoClick);
}

void LevelUpHudMediator::OnCloseButtoClick() {
    // Payment belongs to the close click, not to hiding: calling InternalHide from elsewhere would
    // pay nothing.
    _gameManager->PayLevelReward(_reward);
    InternalHide();
}

}  // namespace ui
