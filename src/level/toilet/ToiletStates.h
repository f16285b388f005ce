#pragma once

#include <memory>

#include "level/entity/PlaceStates.h"

namespace config {
class GameConfig;
}

namespace level {
class ItemController;
class ItemToiletController;
class ToiletController;
class ToiletHiddenState;
class ToiletPurchasedState;
class ToiletReadyToPurchaseState;

class ToiletState : public PlaceState<ToiletController> {};

// The player walks on after buying a toilet.
using ToiletPlace = PlaceKind<ToiletController, ToiletState, ToiletHiddenState, ToiletReadyToPurchaseState,
                              ToiletPurchasedState, false>;

class ToiletInitializeState final : public PlaceInitializeState<ToiletPlace> {};
class ToiletHiddenState final : public PlaceHiddenState<ToiletPlace> {};
class ToiletReadyToPurchaseState final : public PlaceReadyToPurchaseState<ToiletPlace> {};

// Open: guests use the cabins; each visit pays the stay fee onto the pile and uses up paper, and
// a cabin out of paper waits, registered as a drop zone, until paper is brought to it.
class ToiletPurchasedState final : public ToiletState {
public:
    void Initialize() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    void OnLvlChanged(int lvl);
    void SetCabineAvailable(ItemToiletController& cabin);
    void SetCabineUsed(const std::shared_ptr<ItemToiletController>& cabin);
    void OnUnitLeftToiletCabine(ItemController* zone);
    void OnToiletPaperDelivered(ItemController* zone);
    // The guest at the head of the line walks to a free cabin, when there are both.
    void CheckIfCustomerCanProceedToilet();
    std::shared_ptr<ItemToiletController> Cabin(const ItemController* zone) const;

    std::shared_ptr<config::GameConfig> _config;
};

}  // namespace level
