#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "level/entity/EntityModel.h"
#include "level/entity/EntityView.h"
#include "level/entity/Place.h"
#include "level/item/ItemController.h"

namespace level {

// Implements Place for a controller `TController` (deriving from PlaceOf<TController>) from what
// every place controller has: Model(), View(), CurrentState() and its buy zone (ItemBuyUpdate(),
// or the elevator's BuyUpdateItem()); ItemCashPile() where it has a pile; and, where it owns
// zones of its own, `void AddOwnZones(std::vector<const ItemController*>&) const`. Include it
// where the controller's view is complete (the controller's own source file).
template <class TController>
class PlaceOf : public Place {
public:
    std::shared_ptr<EntityModel> PlaceModel() const override { return Self().Model(); }
    EntityWithHudView& PlaceView() const override { return Self().View(); }
    engine::Transform& PlaceTransform() const override { return Self().View().GetTransform(); }
    std::shared_ptr<core::State> PlaceState() const override { return Self().CurrentState(); }

    std::shared_ptr<ItemController> BuyZone() const override {
        if constexpr (requires { Self().ItemBuyUpdate(); }) {
            return Self().ItemBuyUpdate();
        } else {
            return Self().BuyUpdateItem();
        }
    }

    std::shared_ptr<ItemController> PileZone() const override {
        if constexpr (requires { Self().ItemCashPile(); }) {
            return Self().ItemCashPile();
        } else {
            return nullptr;
        }
    }

    CashPileView* PileView() const override {
        if constexpr (requires { Self().View().CashPile(); }) {
            return Self().View().CashPile();
        } else {
            return nullptr;
        }
    }

    std::vector<const ItemController*> Zones() const override {
        std::vector<const ItemController*> zones;
        if constexpr (requires { Self().AddOwnZones(zones); }) Self().AddOwnZones(zones);
        if (const auto pile = PileZone()) zones.push_back(pile.get());
        if (const auto buy = BuyZone()) zones.push_back(buy.get());
        return zones;
    }

private:
    const TController& Self() const { return static_cast<const TController&>(*this); }
};

}  // namespace level
