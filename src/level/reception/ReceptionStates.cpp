/*
 * Offers and sells the reception's next upgrade. While the idle state is active, a change in
 * progress repeats the check that decides on the label and the buy zone, and the player on the
 * zone triggers one payment step. A completed payment runs the same check again, so the offer
 * follows the model's new values.
 */
#include "level/reception/ReceptionStates.h"

#include "core/Context.h"

#include "config/GameModel.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/reception/ReceptionController.h"
#include "level/reception/ReceptionModel.h"
#include "level/reception/ReceptionView.h"
#include "level/world/GameManager.h"

namespace level {

void ReceptionState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&ReceptionState::_reception);
    core::State::DeclareInjectedFields(fields);
}

// Adds the state's own fields and then the base's; without the base call _reception would not be
// declared for injection.
void ReceptionIdleState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ReceptionIdleState::_gameManager);
    fields.Private(&ReceptionIdleState::_context);
    ReceptionState::DeclareInjectedFields(fields);
}

// The first check is made by hand, because the event reports only changes that come after the
// subscription.
void ReceptionIdleState::Initialize() {
    CheckIsUpdatable(_gameManager->Model->LoadProgress());
    _reception->ItemBuyUpdate()->PLAYER_ON_ITEM.Add(this, &ReceptionIdleState::PlayerOnItem);
    _gameManager->PROGRESS_CHANGED.Add(this, &ReceptionIdleState::CheckIsUpdatable);
}

// Must undo each subscription made in Initialize, since the events would otherwise keep calling a
// state that has been left.
void ReceptionIdleState::Dispose() {
    _reception->ItemBuyUpdate()->PLAYER_ON_ITEM.Remove(this, &ReceptionIdleState::PlayerOnItem);
    _gameManager->PROGRESS_CHANGED.Remove(this, &ReceptionIdleState::CheckIsUpdatable);
}

void ReceptionIdleState::CheckIsUpdatable(int progress) {
    const ReceptionModel& model = *_reception->Model();
    const std::shared_ptr<ItemController>& buyZone = _reception->ItemBuyUpdate();
    EntityHudView& label = _reception->View().HudView();
    // An open upgrade is work on the zone before the zone is announced.
    if (EntityUpdatableController::IsUpdatable(model.IsMaxed(), progress, model.TargetUpdateProgress)) {
        buyZone->Model()->Duration = 1.0f;
    }
    if (PlacePayment::CheckIsUpdatable(*_gameManager, model, progress, label.GetGameObject(), buyZone)) {
        label.ReadyToUpdate();
    }
}

void ReceptionIdleState::PlayerOnItem(ItemController* item) {
    ReceptionModel& model = *_reception->Model();
    const glm::vec3 labelPosition = _reception->View().HudView().GetTransform().Position();
    const PaymentStep step = PlacePayment::UpgradeStep(*_gameManager, model, *item, labelPosition);
    // An unfinished payment needs nothing here, as the next event from the zone continues it.
    // Leaving out a default case lets compilers warn when a new PaymentStep is not handled.
    switch (step) {
        case PaymentStep::None:
        case PaymentStep::Paid:
            return;
        case PaymentStep::Completed: {
            // Everything this state needs after the pause is read first: pausing may switch states.
            const std::shared_ptr<GameManager> manager = _gameManager;
            CheckIsUpdatable(manager->Model->LoadProgress());
            PlacePayment::ShowPlace(*_context, _reception->Transform());
            PlacePayment::PausePlayer(*manager);
            return;
        }
    }
}

}  // namespace level
