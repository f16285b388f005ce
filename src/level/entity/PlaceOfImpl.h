/*
 * Answers the Place questions by forwarding to the concrete controller, reached through Self(), a
 * static downcast that is valid only when TController is the class deriving from this base.
 * Optional parts are detected at compile time with requires-expressions, so a controller without a
 * pile or zones of its own needs no stub. Zones() builds on PileZone() and BuyZone().
 */
#pragma once

// The definitions of PlaceOf; included by a place controller's source file only, where its view
// is complete.

#include "engine/scene/GameObject.h"
#include "level/entity/EntityModel.h"
#include "level/entity/EntityView.h"
#include "level/entity/PlaceOf.h"
#include "level/item/ItemController.h"

namespace level {

template <class TController>
std::shared_ptr<EntityModel> PlaceOf<TController>::PlaceModel() const {
    return Self().Model();
}

template <class TController>
EntityWithHudView& PlaceOf<TController>::PlaceView() const {
    return Self().View();
}

template <class TController>
engine::Transform& PlaceOf<TController>::PlaceTransform() const {
    return Self().View().GetTransform();
}

template <class TController>
std::shared_ptr<core::State> PlaceOf<TController>::PlaceState() const {
    return Self().CurrentState();
}

template <class TController>
std::shared_ptr<ItemController> PlaceOf<TController>::BuyZone() const {
    // A controller with neither method fails to compile here, while PileZone() falls back to null.
    if constexpr (requires { Self().ItemBuyUpdate(); }) {
        return Self().ItemBuyUpdate();
    } else {
        return Self().BuyUpdateItem();
    }
}

template <class TController>
std::shared_ptr<ItemController> PlaceOf<TController>::PileZone() const {
    if constexpr (requires { Self().ItemCashPile(); }) {
        return Self().ItemCashPile();
    } else {
        return nullptr;
    }
}

template <class TController>
CashPileView* PlaceOf<TController>::PileView() const {
    if constexpr (requires { Self().View().CashPile(); }) {
        return Self().View().CashPile();
    } else {
        return nullptr;
    }
}

template <class TController>
std::vector<const ItemController*> PlaceOf<TController>::Zones() const {
    std::vector<const ItemController*> zones;
    // Own zones come first, then the pile, then the buy zone; a null pile or buy zone is left out.
    // The vector keeps raw pointers, so its entries are valid only as long as someone else owns
    // the zones.
    if constexpr (requires { Self().AddOwnZones(zones); }) Self().AddOwnZones(zones);
    if (const auto pile = PileZone()) zones.push_back(pile.get());
    if (const auto buy = BuyZone()) zones.push_back(buy.get());
    return zones;
}

}  // namespace level
