/*
 * Shows the current level and a cash reward, and pays that reward when the close button is
 * clicked. The payment is made only in the click handler; Hide just drops the subscription.
 */
#include "ui/panels/LevelUpHudMediator.h"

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
    if (view.CloseButton() != nullptr) {
        view.CloseButton()->ON_CLICK.Add(this, &LevelUpHudMediator::OnCloseButtoClick);
        // Hide unsubscribes through this pointer and treats null as nothing to undo.
        _subscribed = view.CloseButton();
    }
}

void LevelUpHudMediator::Hide() {
    if (_subscribed == nullptr) return;
    _subscribed->ON_CLICK.Remove(this, &LevelUpHudMediator::OnCloseButtoClick);
    _subscribed = nullptr;
}

void LevelUpHudMediator::OnCloseButtoClick() {
    config::GameModel& model = *_gameManager->Model;
    // Added before Save and SetChanged, so that both the stored model and its observers get the
    // new sum.
    model.Cash += _reward;
    model.Save();
    model.SetChanged();
    InternalHide();
}

}  // namespace ui
