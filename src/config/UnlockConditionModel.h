#pragma once

#include <string>
#include <string_view>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/UnlockConditionConfig.h"
#include "engine/text/LocalText.h"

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
    // Empty for free characters; a key of the string tables with its arguments.
    const engine::LocalText& Message() const { return _message; }

    // The target stored under conditionKey + playerIndex; when none (or 0) is stored, stores
    // defaultValue (without flushing: it becomes durable with the store's next save) and returns it.
    int LoadTargetValue(int playerIndex, std::string_view conditionKey, int defaultValue);

private:
    // Keys of the string tables.
    static constexpr std::string_view _hotelPurchasePattern = "unlock.open_hotel";
    static constexpr std::string_view _watchAdsLeftPattern = "unlock.watch_ads_left";
    static constexpr std::string_view _watchAdsPattern = "unlock.watch_ads";
    static constexpr std::string_view _loginDaysLeftPattern = "unlock.login_days";

    engine::PrefsStore& _store;
    bool _isUnlocked = false;
    engine::LocalText _message;
};

}  // namespace config
