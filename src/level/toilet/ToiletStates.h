#pragma once

#include <memory>

#include "core/State.h"
#include "core/SubscriptionSet.h"

namespace config {
class GameConfig;
}
namespace core {
class Context;
class Timer;
}  // namespace core

namespace level {
class GameManager;

class AreaController;
class ItemController;
class ItemToiletController;
class ToiletController;

class ToiletState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;
    // Releases what the state subscribed on entry.
    void Dispose() override { _subscriptions.ReleaseAll(); }

protected:
    ToiletController* _toilet = nullptr;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<GameManager> _gameManager;
    core::SubscriptionSet _subscriptions;
};

// Decides the first real state from the saved flags, the area and the saved progress.
class ToiletInitializeState final : public ToiletState {
public:
    void Initialize() override;
};

// Closed: waits for its area to be bought and the hotel progress to reach its target.
class ToiletHiddenState final : public ToiletState {
public:
    void Initialize() override;

private:
    void OnLvlChanged(int lvl);
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void CheckIsPurchasable(int progress);

    std::shared_ptr<AreaController> _area;
};

class ToiletReadyToPurchaseState final : public ToiletState {
public:
    void Initialize() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    void OnLvlChanged(int lvl);
    void PlayerOnItem(ItemController* zone);

    std::shared_ptr<core::Context> _context;  // the toilet's, for the game view's camera rig
};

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
