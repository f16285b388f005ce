#pragma once

#include "config/ConfigEnums.h"

namespace config {

// When a character may be chosen. Each Type has its own record; the kind always matches Type.
class UnlockConditionConfig {
public:
    virtual ~UnlockConditionConfig() = default;
    UnlockConditionType Type() const { return _type; }

protected:
    explicit UnlockConditionConfig(UnlockConditionType type) : _type(type) {}
    UnlockConditionConfig(const UnlockConditionConfig&) = default;
    UnlockConditionConfig& operator=(const UnlockConditionConfig&) = default;

private:
    UnlockConditionType _type;
};

class FreeConditionConfig final : public UnlockConditionConfig {
public:
    FreeConditionConfig() : UnlockConditionConfig(UnlockConditionType::Free) {}
};

class HotelPurchaseConditionConfig final : public UnlockConditionConfig {
public:
    explicit HotelPurchaseConditionConfig(int hotelIndex = 0)
        : UnlockConditionConfig(UnlockConditionType::HotelPurchase), HotelIndex(hotelIndex) {}
    int HotelIndex;  // scene index of the hotel whose opening unlocks the character, at least 1
};

class GameLoginConditionConfig final : public UnlockConditionConfig {
public:
    explicit GameLoginConditionConfig(int daysCount = 0)
        : UnlockConditionConfig(UnlockConditionType::GameLogin), DaysCount(daysCount) {}
    int DaysCount;  // consecutive login days needed, at least 1
};

class WatchAdsConditionConfig final : public UnlockConditionConfig {
public:
    explicit WatchAdsConditionConfig(int watchAdsTimes = 0)
        : UnlockConditionConfig(UnlockConditionType::WatchAds), WatchAdsTimes(watchAdsTimes) {}
    int WatchAdsTimes;  // rewarded adverts to watch, at least 1
};

}  // namespace config
