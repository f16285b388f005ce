#include "config/UnlockConditionModel.h"

#include <glm/vec4.hpp>
#include <initializer_list>
#include <stdexcept>

#include "config/SaveKeys.h"
#include "core/ColorUtil.h"

namespace config {
namespace {

const glm::vec4 kGreen(0.f, 1.f, 0.f, 1.f);
const glm::vec4 kRed(1.f, 0.f, 0.f, 1.f);

glm::vec4 TargetBlue() {
    return core::ColorUtil::ParseHtmlColor("#00A8FF");
}

// Replaces "{0}", "{1}", … in pattern with the arguments.
std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text(pattern);
    std::size_t index = 0;
    for (const std::string& argument : arguments) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + argument.size())) {
            text.replace(at, placeholder.size(), argument);
        }
    }
    return text;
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
            const int hotel = dynamic_cast<const HotelPurchaseConditionConfig&>(condition).HotelIndex;
            // The elevator that opens hotel k stands in hotel k - 1 and is numbered k.
            _isUnlocked = gameModel.LoadPlaceIsPurchased(
                GameModel::GenerateEntityID(hotel - 1, EntityType::Elevator, hotel));
            const auto found = config.HotelConfigMap.find(hotel);
            if (found == config.HotelConfigMap.end()) {
                throw std::out_of_range("unlock condition names hotel " + std::to_string(hotel) +
                                        ", which the configuration does not list");
            }
            _message =
                FormatPattern(_hotelPurchasePattern, {ColorUtil::ColorString(found->second.Label, kGreen)});
            break;
        }
        case UnlockConditionType::GameLogin: {
            const int target =
                LoadTargetValue(characterIndex, keys::kTargetLoginDays,
                                dynamic_cast<const GameLoginConditionConfig&>(condition).DaysCount);
            const int days = gameModel.LoadLoginDays();
            _isUnlocked = days >= target;
            _message = FormatPattern(_loginDaysLeftPattern,
                                     {ColorUtil::ColorString(std::to_string(target), TargetBlue()),
                                      ColorUtil::ColorString(_straightWord, kRed),
                                      ColorUtil::ColorString(std::to_string(target - days), kGreen)});
            break;
        }
        case UnlockConditionType::WatchAds: {
            const int target =
                LoadTargetValue(characterIndex, keys::kTargetWatchAdsTimes,
                                dynamic_cast<const WatchAdsConditionConfig&>(condition).WatchAdsTimes);
            const int watched = gameModel.LoadWatchAdsTimes();
            _isUnlocked = watched >= target;
            const std::string targetText = ColorUtil::ColorString(std::to_string(target), TargetBlue());
            _message =
                target - watched == target
                    ? FormatPattern(_watchAdsPattern, {targetText})
                    : FormatPattern(
                          _watchAdsLeftPattern,
                          {targetText, ColorUtil::ColorString(std::to_string(target - watched), kGreen)});
            break;
        }
    }
}

int UnlockConditionModel::LoadTargetValue(int playerIndex, std::string_view conditionKey, int defaultValue) {
    const std::string key = std::string(conditionKey) + std::to_string(playerIndex);
    const int stored = _store.GetInt(key, 0);
    if (stored != 0) return stored;
    _store.SetInt(key, defaultValue);
    return defaultValue;
}

}  // namespace config
