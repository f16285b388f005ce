#pragma once

#include <memory>
#include <string>

#include "config/GameModel.h"
#include "engine/scene/GameObject.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"

namespace level {

// The model of a place with a cash pile and interior variants (a room, a toilet), read from its
// record and the save: level, variant, purchase, cash and what is still owed. The view's object
// takes the saved identifier as its name, and its label shows the model.
template <class TModel, class TView>
std::shared_ptr<TModel> LoadPlaceModel(const config::GameModel& gameModel, TView& view) {
    const auto& config = view.Config();
    const std::string id = config::GameModel::GenerateEntityID(gameModel.Hotel, view.Type(), config.Number);
    view.GetGameObject().SetName(id);
    int lvlCount = 1;  // a place without a level table has level 0 only
    if constexpr (requires { config.Lvls.size(); }) lvlCount = static_cast<int>(config.Lvls.size());
    auto model = std::make_shared<TModel>(id, gameModel.LoadPlaceLvl(id, lvlCount), view.Type(), config,
                                          gameModel.LoadPlaceVisualIndex(id));
    model->SetPurchased(gameModel.LoadPlaceIsPurchased(id));
    model->Cash = gameModel.LoadPlaceCash(id);
    PlacePayment::RestoreOwed(gameModel, *model);
    view.HudView().SetModel(model);
    return model;
}

}  // namespace level
