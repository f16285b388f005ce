#pragma once

#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/UnlockConditionConfig.h"

namespace config {

// One character's unlock condition, evaluated once at construction into a flag and a
// ready-to-show rich-text message. Login and advert targets are fixed in the store the first
// time they are shown, so a later change of the configuration does not move them.
class UnlockConditionModel {
public:
    // Throws std::out_of_range when a hotel condition names a hotel the configuration lacks.
    UnlockConditionModel(int characterIndex, const UnlockConditionConfig& condition, const GameConfig& config,
                         GameModel& gameModel);

    bool IsUnlocked() const { return _isUnlocked; }
    // Empty for free characters.
    const std::string& Message() const { return _message; }

    // The target stored under conditionKey + playerIndex; when none (or 0) is stored, stores
    // defaultValue (without flushing: it becomes durable with the store's next save) and returns it.
    int LoadTargetValue(int playerIndex, std::string_view conditionKey, int defaultValue);

private:
    static constexpr std::string_view _hotelPurchasePattern = "OPEN {0} HOTEL";
    static constexpr std::string_view _watchAdsLeftPattern = "WATCH ADS {0} TIMES\n{1} LEFT";
    static constexpr std::string_view _watchAdsPattern = "WATCH ADS {0} TIMES";
    static constexpr std::string_view _straightWord = "STRAIGHT";
    static constexpr std::string_view _loginDaysLeftPattern = "LOGIN TO THE GAME {0} DAYS {1}\n{2} DAYS LEFT";

    engine::PrefsStore& _store;
    bool _isUnlocked = false;
    std::string _message;
};

}  // namespace config
