/*
 * Runs staff payments by handing the pieces of a StaffSeat to PlacePayment and adding the
 * particles and camera zoom once a step completes. The two steps end differently: an upgrade calls
 * Finish itself, while a purchase leaves that to the caller, which has to switch state first.
 * Nothing is stored here, so progress between steps lives in the seat's model and the saved game.
 */
#include "level/entity/StaffPayment.h"

#include "config/GameModel.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/EntityModel.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/world/GameManager.h"

namespace level {
namespace {

void Celebrate(const StaffSeat& seat) {
    // The particles are optional; the camera zooms with or without them.
    if (seat.particles != nullptr) seat.particles->Play();
    PlacePayment::ShowPlace(seat.context, seat.unit);
}

glm::vec3 LabelPosition(const StaffSeat& seat) {
    return seat.hud.GetTransform().Position();
}

}  // namespace

bool StaffPayment::PurchaseStep(const StaffSeat& seat) {
    if (PlacePayment::PurchaseStep(seat.manager, seat.model, *seat.zone, LabelPosition(seat)) !=
        PaymentStep::Completed)
        return false;
    Celebrate(seat);
    return true;
}

bool StaffPayment::UpgradeStep(const StaffSeat& seat) {
    const PaymentStep step =
        PlacePayment::UpgradeStep(seat.manager, seat.model, *seat.zone, LabelPosition(seat));
    if (step != PaymentStep::Completed) return false;
    // The level has just risen, so the label and zone are checked again against the next level's
    // price and target.
    CheckIsUpdatable(seat, seat.manager.Model->LoadProgress());
    Celebrate(seat);
    Finish(seat.manager);
    seat.model.SetChanged();
    return true;
}

void StaffPayment::Finish(GameManager& manager) {
    PlacePayment::PausePlayer(manager);
    manager.FireTryShowInterstitial();
}

bool StaffPayment::CheckIsUpdatable(const StaffSeat& seat, int progress) {
    return PlacePayment::CheckIsUpdatable(seat.manager, seat.model, progress, seat.hud.GetGameObject(),
                                          seat.zone);
}

}  // namespace level
