#pragma once

#include <memory>
#include <vector>

#include "level/entity/Place.h"

namespace level {

// Implements Place for a controller `TController` (deriving from PlaceOf<TController>) from what
// every place controller has: Model(), View(), CurrentState() and its buy zone (ItemBuyUpdate(),
// or the elevator's BuyUpdateItem()); ItemCashPile() where it has a pile; and, where it owns
// zones of its own, `void AddOwnZones(std::vector<const ItemController*>&) const`. The
// definitions are in PlaceOfImpl.h: the controller's source file includes it and instantiates
// `template class PlaceOf<…>`, and its header declares that instantiation `extern`.
template <class TController>
class PlaceOf : public Place {
public:
    std::shared_ptr<EntityModel> PlaceModel() const override;
    EntityWithHudView& PlaceView() const override;
    engine::Transform& PlaceTransform() const override;
    std::shared_ptr<core::State> PlaceState() const override;
    std::shared_ptr<ItemController> BuyZone() const override;
    std::shared_ptr<ItemController> PileZone() const override;
    CashPileView* PileView() const override;
    std::vector<const ItemController*> Zones() const override;

private:
    const TController& Self() const { return static_cast<const TController&>(*this); }
};

}  // namespace level
