#pragma once

#include <cstdint>
#include <string>

#include "config/EntityType.h"
#include "core/Observable.h"

namespace level {

// What every place has: its saved identity and level, prices still owed and progress targets.
class EntityModel : public core::Observable {
public:
    EntityModel(std::string id, int lvl, config::EntityType type) : Type(type), ID(std::move(id)), Lvl(lvl) {}

    config::EntityType Type;
    std::string ID;
    int64_t Cash = 0;  // waiting on the place's pile
    int Lvl = 0;
    int LvlNext = 0;
    int PricePurchase = 0;  // still owed; counts down while the player pays
    int PriceUpdate = 0;    // still owed for the next upgrade
    // What the purchase and the next upgrade cost before anything was paid (0: not known), so a
    // zone can show how much of its price is in.
    int PricePurchaseFull = 0;
    int PriceUpdateFull = 0;
    int Area = 0;
    int TargetPurchaseValue = 0;
    int TargetUpdateProgress = 0;
    int PurchaseProgressReward = 0;
    int UpdateProgressReward = 0;

    bool IsPurchased() const { return _isPurchased; }
    bool IsMaxed() const { return _isMaxed; }
    bool IsLocked() const { return _isLocked; }
    void SetPurchased(bool purchased) { _isPurchased = purchased; }
    void SetLocked(bool locked) { _isLocked = locked; }

    virtual int GetLvlLength() const = 0;
    // Next level from the current one; maxed (for good) when there is none.
    virtual void UpdateModel();
    virtual void GetUpdatedValues() = 0;

private:
    bool _isPurchased = false;
    bool _isMaxed = false;
    bool _isLocked = false;
};

}  // namespace level
