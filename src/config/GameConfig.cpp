/*
 * Builds the lookup maps from the configured arrays and works out advert payouts per hotel. Init
 * must run once the arrays are set, since the payouts look a hotel up in its map. The first listed
 * hotel is both the fallback and the reference for scaling.
 */
#include "config/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace config {

void PlayerConfig::Init() {
    InfoMap.clear();
    for (const AttributeInfo& info : Infos) InfoMap.insert_or_assign(info.Type, info);
}

void GameConfig::Init() {
    HotelConfigMap.clear();
    for (const HotelConfig& hotel : _hotels) HotelConfigMap.insert_or_assign(hotel.SceneIndex, hotel);

    AttributesMap.clear();
    for (const AttributeConfig& attribute : _attributeConfigs)
        AttributesMap.insert_or_assign(attribute.Type, attribute);

    PlayersMap.clear();
    for (PlayerConfig& player : _playerConfigs) {
        // Must come before the copy below, so the map's player carries a filled InfoMap.
        player.Init();
        PlayersMap.insert_or_assign(static_cast<int>(player.Index), player);
    }

    ShopProductIAPMap.clear();
    for (const ShopProductIAPConfig& product : _shopProductIAPConfigs) {
        ShopProductIAPMap.insert_or_assign(product.ID, product);
    }
}

int GameConfig::RewardedBonusOf(int sceneIndex) const {
    if (const auto hotel = HotelConfigMap.find(sceneIndex); hotel != HotelConfigMap.end())
        return hotel->second.RewardedBonus;
    return _hotels.empty() ? HotelConfig().RewardedBonus : _hotels.front().RewardedBonus;
}

int GameConfig::ScaledAdvertCash(int amount, int sceneIndex) const {
    const int reference = _hotels.empty() ? HotelConfig().RewardedBonus : _hotels.front().RewardedBonus;
    if (reference <= 0) return amount;
    // With a reference of 100 and a hotel bonus of 250, an amount of 40 pays 100.
    const double scaled = static_cast<double>(amount) * RewardedBonusOf(sceneIndex) / reference;
    return static_cast<int>(std::min<double>(std::round(scaled), std::numeric_limits<int>::max()));
}

}  // namespace config
