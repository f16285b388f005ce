/*
 * Turns one character's unlock condition into a flag and a message, all within the constructor.
 * The condition's type picks a branch, which casts the condition to its concrete config, reads the
 * player's progress from the game model and compares it with what is required. Login and advert
 * targets pass through LoadTargetValue, which works on the game model's own store, so constructing
 * this object can write to that store.
 */
#include "config/UnlockConditionModel.h"

#include <glm/vec4.hpp>
#include <stdexcept>

#include "config/SaveKeys.h"
#include "core/ColorUtil.h"

namespace config {
namespace {

const glm::vec4 kGreen(0.f, 1.f, 0.f, 1.f);

// Parsed at each call; gives (0, 168/255, 1, 1), since A8 is 168 and a missing alpha means opaque.
glm::vec4 TargetBlue() {
    return core::ColorUtil::ParseHtmlColor("#00A8FF");
}

}  // namespace

UnlockConditionModel::UnlockConditionModel(int characterIndex, const UnlockConditionConfig& condition,
                                           const GameConfig& config, GameModel& gameModel)
    : _store(gameModel.Store()) {
    using core::ColorUtil;
    switch (condition.Type()) {
        case UnlockConditionType::Free:
            _isUnlocked = true;
            break;
        case UnlockConditionType::HotelPurchase: {
            // The type tag and the concrete class must agree: a cast of a reference throws
            // std::bad_cast when they do not.
            const int hotel = dynamic_cast<const HotelPurchaseConditionConfig&>(condition).HotelIndex;
            // The elevator that opens hotel k stands in hotel k - 1 and is numbered k.
            _isUnlocked = gameModel.LoadPlaceIsPurchased(
                GameModel::GenerateEntityID(hotel - 1, EntityType::Elevator, hotel));
            // Needed for the label alone, yet a hotel that is not listed throws even if it is
            // already purchased.
            const auto found = config.HotelConfigMap.find(hotel);
            if (found == config.HotelConfigMap.end()) {
                throw std::out_of_range("unlock condition names hotel " + std::to_string(hotel) +
                                        ", which the configuration does not list");
            }
            // The colour of the hotel's name is the table's, around its place.
            _message = {std::string(_hotelPurchasePattern),
                        {engine::LocalText::KeyArgument(found->second.Label)}};
            break;
        }
        case UnlockConditionType::GameLogin: {
            const int target =
                LoadTargetValue(characterIndex, keys::kTargetLoginDays,
                                dynamic_cast<const GameLoginConditionConfig&>(condition).DaysCount);
            const int days = gameModel.LoadLoginDays();
            _isUnlocked = days >= target;
            // With a target of 7 and 3 login days, the arguments are 7 in blue and 4 in green.
            _message = {std::string(_loginDaysLeftPattern),
                        {ColorUtil::ColorString(std::to_string(target), TargetBlue()),
                         ColorUtil::ColorString(std::to_string(target - days), kGreen)}};
            break;
        }
        case UnlockConditionType::WatchAds: {
            const int target =
                LoadTargetValue(characterIndex, keys::kTargetWatchAdsTimes,
                                dynamic_cast<const WatchAdsConditionConfig&>(condition).WatchAdsTimes);
            const int watched = gameModel.LoadWatchAdsTimes();
            _isUnlocked = watched >= target;
            const std::string targetText = ColorUtil::ColorString(std::to_string(target), TargetBlue());
            // The difference equals the target just when nothing has been watched yet, and then
            // the text needs no remaining count. With a target of 5 and 2 watched, the other
            // pattern gets 5 and 3.
            _message =
                target - watched == target
                    ? engine::LocalText{std::string(_watchAdsPattern), {targetText}}
                    : engine::LocalText{
                          std::string(_watchAdsLeftPattern),
                          {targetText, ColorUtil::ColorString(std::to_string(target - watched), kGreen)}};
            break;
        }
    }
}

int UnlockConditionModel::LoadTargetValue(int playerIndex, std::string_view conditionKey, int defaultValue) {
    const std::string key = std::string(conditionKey) + std::to_string(playerIndex);
    // Zero doubles as the mark for "nothing stored". If the first call for a character passes 5, 5
    // is stored, and a later call passing 8 still returns 5.
    const int stored = _store.GetInt(key, 0);
    if (stored != 0) return stored;
    _store.SetInt(key, defaultValue);
    return defaultValue;
}

}  // namespace config
