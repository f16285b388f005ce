/*
 * Holds the steps of building a staff member that do not depend on its model's type. Their order
 * matters: ReadSaved() supplies the identifier, level and purchase flag the model is made from,
 * BindModel() needs that finished model, and FindArea() takes the area number from it. MakeSeat()
 * comes after these and bundles their results into a StaffSeat.
 */
#include "level/entity/StaffMember.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaController.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/EntityView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/item/ItemView.h"
#include "level/world/GameManager.h"

namespace level::staff {

SavedRecord ReadSaved(const core::Context& context, EntityWithHudView& view, int number) {
    const config::GameModel& gameModel = *context.Get<GameManager>()->Model;
    SavedRecord saved;
    saved.id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), number);
    view.GetGameObject().SetName(saved.id);
    saved.lvl = gameModel.LoadPlaceLvl(saved.id);
    saved.purchased = gameModel.LoadPlaceIsPurchased(saved.id);
    return saved;
}

std::shared_ptr<ItemController> BindModel(const core::Context& context, EntityWithHudView& view,
                                          const std::shared_ptr<EntityModel>& model) {
    // Done before SetModel(), so that the label is given a model that already holds the remaining
    // prices.
    PlacePayment::RestoreOwed(*context.Get<GameManager>()->Model, *model);
    view.HudView().SetModel(model);
    ItemView& buy = view.ItemBuyUpdateView();
    auto zone = std::make_shared<ItemController>(
        buy.GetTransform(), context.Get<config::GameConfig>()->BuyUpdateRadius, buy.Type());
    // The constructor takes no area, so the zone gets its number from the model here.
    zone->Area = model->Area;
    return zone;
}

std::shared_ptr<AreaController> FindArea(const core::Context& context, int area) {
    return context.Get<GameManager>()->FindArea(area);
}

StaffSeat MakeSeat(const core::Context& context, EntityModel& model,
                   const std::shared_ptr<ItemController>& zone, EntityHudView& hud, engine::Transform& unit,
                   engine::ParticleBurst* particles) {
    return StaffSeat{*context.Get<GameManager>(), context, model, zone, hud, unit, particles};
}

}  // namespace level::staff
