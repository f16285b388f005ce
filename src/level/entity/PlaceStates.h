#pragma once

#include <memory>

#include "core/State.h"

namespace config {
class GameModel;
}
namespace core {
class Context;
class Timer;
}  // namespace core

namespace level {
class AreaController;
class GameManager;
class ItemController;

// The first three states of a place the player buys in its buy zone (a room, a toilet): deciding
// where to start, waiting closed for its area and the progress, and taking the payment. A kind
// names its final states over these templates (the names the log and the driver show) and tells
// the family about itself with a PlaceKind. A kind whose bought place does not simply open in its
// `Purchased` state when the hotel is entered adds
//   static void EnterOpen(Controller&, const config::GameModel& saved);
// to its kind. The member definitions live in PlaceStatesImpl.h: the kind's states file includes
// it and instantiates the family with LEVEL_PLACE_STATES(kind).

// The states and the owner of one kind of place, and whether the player stands still after buying one.
template <class TController, class TState, class THidden, class TReadyToPurchase, class TPurchased,
          bool PausesPlayerOnPurchase>
struct PlaceKind {
    using Controller = TController;
    using State = TState;
    using Hidden = THidden;
    using ReadyToPurchase = TReadyToPurchase;
    using Purchased = TPurchased;
    static constexpr bool kPausesPlayerOnPurchase = PausesPlayerOnPurchase;
};

// Every state of a place: its owner and the services all of them use.
template <class TController>
class PlaceState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    TController* _place = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
};

// Decides the first real state from the saved flags, the area and the saved progress.
template <class TKind>
class PlaceInitializeState : public TKind::State {
public:
    void Initialize() override;
};

// Closed: waits for its area to be bought and the hotel progress to reach its target.
template <class TKind>
class PlaceHiddenState : public TKind::State {
public:
    void Initialize() override;

private:
    void OnLvlChanged(int lvl);
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void CheckIsPurchasable(int progress);

    std::shared_ptr<AreaController> _area;
};

// For sale: the buy zone takes the player's cash step by step.
template <class TKind>
class PlaceReadyToPurchaseState : public TKind::State {
public:
    void Initialize() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    std::shared_ptr<core::Context> _context;  // the place's, for the game view's camera rig

private:
    void OnLvlChanged(int lvl);
    void PlayerOnItem(ItemController* zone);
};

}  // namespace level
