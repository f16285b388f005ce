#pragma once

#include <memory>

#include "core/State.h"
#include "core/SubscriptionSet.h"

namespace level {
class GameManager;

class AreaController;
class UtilityController;

class UtilityState : public core::State {
public:
    void Initialize() override {}
    void Dispose() override { _subscriptions.ReleaseAll(); }
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    // The room's area is bought and the hotel has made the room's progress.
    bool IsOpen(const AreaController* area, int progress) const;

    UtilityController* _utility = nullptr;
    std::shared_ptr<GameManager> _gameManager;
    core::SubscriptionSet _subscriptions;
};

// Decides from the saved state whether the room is open.
class UtilityInitializeState final : public UtilityState {
public:
    void Initialize() override;
};

// Closed: the furnishing is hidden and the closed-state walls follow the hotel level, until the
// area is bought and the progress made.
class UtilityHiddenState final : public UtilityState {
public:
    void Initialize() override;

private:
    void OnProgressChanged(int progress);
    void OnAreaPurchased(AreaController* area);
    void OnLevelChanged(int lvl);
    void Check(const AreaController* area, int progress);
};

// Open: furnished, its outer walls following the hotel level.
class UtilityPurchasedState final : public UtilityState {
public:
    void Initialize() override;

private:
    void OnLevelChanged(int lvl);
};

}  // namespace level
