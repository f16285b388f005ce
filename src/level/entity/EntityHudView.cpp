/*
 * Turns a place's model into the two texts of its floating label and switches between its three
 * icons. Model changes arrive in OnModelChanged, which rebuilds and stores both texts, while the
 * icon is set separately through Locked, ReadyToPuchase and ReadyToUpdate. The info text is stored
 * as a string table key with arguments, so Info() resolves it in the language in use at the time
 * of the call.
 */
#include "level/entity/EntityHudView.h"

#include "engine/Engine.h"

#include <cctype>

#include "core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "world/GameConstants.h"

namespace level {
namespace {

using config::EntityType;

std::string CashText(int64_t amount) {
    return std::string(game::GameConstants::CashIcon) + " " + core::MathUtil::NiceCash(amount);
}

}  // namespace

// A locked place's label (the level that opens it) is for a player who comes to look, not for
// the whole screen: drawn only near it.
constexpr float kLockedLabelRange = 6.0f;

void EntityHudView::Locked() {
    ShowIcon(_lockedIcon, true, kLockedLabelRange);
}

void EntityHudView::ReadyToPuchase() {
    ShowIcon(_purchaseIcon, true);
}

void EntityHudView::ReadyToUpdate() {
    ShowIcon(_updateIcon, true);
}

void EntityHudView::ShowIcon(engine::GameObject* shown, bool drawn, float shownWithin) {
    for (engine::GameObject* icon : {_lockedIcon, _purchaseIcon, _updateIcon}) {
        if (icon != nullptr) icon->SetActive(icon == shown);
    }
    if (engine::Canvas* canvas = OwnCanvas()) {
        canvas->SetEnabled(drawn);
        // Written on each call, so the range of 6 set by Locked does not linger once the place can
        // be bought.
        canvas->ShownWithin = shownWithin;
    }
}

engine::Canvas* EntityHudView::OwnCanvas() const {
    return GetGameObject().GetComponent<engine::Canvas>();
}

bool EntityHudView::IsDrawn() const {
    const engine::Canvas* canvas = OwnCanvas();
    // A label without its own canvas is judged by its object's active state alone.
    return GetGameObject().ActiveInHierarchy() && (canvas == nullptr || canvas->Enabled());
}

engine::LocalText EntityHudView::InfoText(const EntityModel& model) {
    if (model.IsPurchased()) {
        if (model.Type == EntityType::Cleaner) return {"place.speed", {}};
        if (model.Type == EntityType::Reception) return {"place.receptionist", {}};
        // Levels count from 0 but are shown from 1: at Lvl 0 LvlNext is 1 and the label says 2.
        // For a maxed place LvlNext equals Lvl, so the label shows the current level.
        return {"place.level", {std::to_string(model.LvlNext + 1)}};
    }
    if (model.Type == EntityType::Elevator || model.Type == EntityType::Area) {
        if (model.IsLocked()) return {"place.locked", {std::to_string(model.TargetPurchaseValue)}};
        return {model.Type == EntityType::Elevator ? "place.new_hotel" : "place.new_area", {}};
    }
    return {"place." + std::string(config::EntityTypeName(model.Type)), {}};
}

std::string EntityHudView::Info() const {
    return _info.In(GetEngine().GetLocalization());
}

std::string EntityHudView::PriceText(const EntityModel& model) {
    if (model.IsPurchased()) return CashText(model.PriceUpdate);
    // Only elevators and areas hide their price while locked; other types show the purchase price
    // even then.
    if ((model.Type == EntityType::Elevator || model.Type == EntityType::Area) && model.IsLocked()) return "";
    return CashText(model.PricePurchase);
}

void EntityHudView::ShowSign(const std::string& key) {
    _info = {key, {}};
    // Cleared so that the model's old price does not stay beside the sign.
    _price.clear();
    if (_infoText != nullptr) _infoText->SetLocal(_info);
    if (_priceText != nullptr) _priceText->SetText(_price);
}

void EntityHudView::OnModelChanged(EntityModel& model) {
    _info = InfoText(model);
    _price = PriceText(model);
    if (_infoText != nullptr) _infoText->SetLocal(_info);
    if (_priceText != nullptr) _priceText->SetText(_price);
}

}  // namespace level
