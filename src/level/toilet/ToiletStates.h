#pragma once

#include <memory>

#include "level/entity/PlaceStates.h"

namespace config {
class GameConfig;
class GameModel;
}  // namespace config

namespace level {
class ItemController;
class ItemToiletController;
class ToiletController;

class ToiletState : public PlaceState<ToiletController> {};

// What the place states need of a toilet: its one bought state. The player walks on after buying.
struct ToiletPlace {
    using Controller = ToiletController;
    using State = ToiletState;
    static constexpr bool kPausesPlayerOnPurchase = false;
    static void EnterOpen(ToiletController& toilet, const config::GameModel& saved);
    static void EnterPurchased(ToiletController& toilet);
    static void EnterHidden(ToiletController& toilet);
    static void EnterReadyToPurchase(ToiletController& toilet);
};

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
