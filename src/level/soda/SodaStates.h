#pragma once

#include <memory>

#include "level/entity/PlaceStates.h"

namespace level {
class ItemController;
class SodaController;
class SodaHiddenState;
class SodaPurchasedState;
class SodaReadyToPurchaseState;

class SodaState : public PlaceState<SodaController> {};

// The player walks on after buying a machine.
using SodaPlace = PlaceKind<SodaController, SodaState, SodaHiddenState, SodaReadyToPurchaseState,
                            SodaPurchasedState, false>;

class SodaInitializeState final : public PlaceInitializeState<SodaPlace> {};
class SodaHiddenState final : public PlaceHiddenState<SodaPlace> {};
class SodaReadyToPurchaseState final : public PlaceReadyToPurchaseState<SodaPlace> {};

// Open: guests buy drinks, each taking a can and paying the drink's price onto the pile; an empty
// machine shows its empty look and waits, registered as a drop zone for cans, until they come.
// Its label and buy zone offer the next level while one can be paid.
class SodaPurchasedState final : public SodaState {
public:
    void Initialize() override;

private:
    void OnLvlChanged(int lvl);
    void CheckIsUpdatable(int progress);
    void PlayerOnItem(ItemController* zone);
    void OnDrinkSold(ItemController* zone);
    void OnCansDelivered(ItemController* zone);
    // Shows the machine full or empty; empty, its slot is registered for cans.
    void ShowCans();
};

}  // namespace level
