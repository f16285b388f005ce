#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/AttributeConfig.h"
#include "config/ConfigAsset.h"
#include "config/HotelConfig.h"
#include "config/OrderedMap.h"
#include "config/PlayerConfig.h"
#include "config/ShopProductConfig.h"

namespace config {

// The root configuration: global tuning, the characters, their attributes, the hotels and the
// purchasable products. Read from the asset "GameConfig"; the reader runs Init.
class GameConfig final : public ConfigAsset {
public:
    static constexpr std::string_view kTypeName = "GameConfig";
    std::string_view TypeName() const override { return kTypeName; }

    int DefaultCash = 0;                // cash of a new game, at least 0
    int DefaultHotel = 0;               // hotel scene index of a new game, at least 1
    float CashPileRadius = 1.f;         // metres
    float ReceptionItemRadius = 0.75f;  // metres
    float BuyUpdateRadius = 1.f;        // metres
    float RoomItemRadius = 0.75f;       // metres
    float ToiletItemRadius = 0.5f;      // metres
    float ToiletPaperFlyTime = 0.3f;    // seconds
    int ToiletVisitsCountMax = 0;       // visits a cabin takes before it needs refilling, at least 1
    float UtilityItemRadius = 0.5f;     // metres
    float ElevatorItemRadius = 1.f;     // metres
    float EntityRadius = 3.f;           // metres
    float PlayerRotationSpeed = 10.f;   // turning speed of guests
    float CustomerWalkSpeed = 3.f;      // metres per second
    float SplashScreenDuration = 1.f;   // seconds
    int AllScenariosDurationHrs = 0;    // hours, at least 1
    int NoScenarioDurationMinutes = 0;  // minutes, at least 1
    // A renovated hotel's prices, and its fees and level rewards, are multiplied by these once per
    // star; a hotel has at most MaxHotelStars.
    float RenovationPriceFactor = 2.f;
    float RenovationEarningFactor = 2.f;
    int MaxHotelStars = 5;

    // Built by Init, each in array order, a later entry replacing an earlier one with the same key
    // (in the earlier one's place). Walking a map lists its entries in that order.
    OrderedMap<int, HotelConfig> HotelConfigMap;                      // by SceneIndex
    OrderedMap<AttributeType, AttributeConfig> AttributesMap;         // by Type
    OrderedMap<int, PlayerConfig> PlayersMap;                         // by Index
    OrderedMap<std::string, ShopProductIAPConfig> ShopProductIAPMap;  // by ID

    const std::vector<PlayerConfig>& PlayerConfigs() const { return _playerConfigs; }
    const std::vector<AttributeConfig>& AttributeConfigs() const { return _attributeConfigs; }
    const std::vector<HotelConfig>& Hotels() const { return _hotels; }
    const std::vector<ShopProductIAPConfig>& ShopProductIAPConfigs() const { return _shopProductIAPConfigs; }

    // Setting an array does not rebuild the maps; run Init afterwards.
    void SetPlayerConfigs(std::vector<PlayerConfig> players) { _playerConfigs = std::move(players); }
    void SetAttributeConfigs(std::vector<AttributeConfig> attributes) {
        _attributeConfigs = std::move(attributes);
    }
    void SetHotels(std::vector<HotelConfig> hotels) { _hotels = std::move(hotels); }
    void SetShopProductIAPConfigs(std::vector<ShopProductIAPConfig> products) {
        _shopProductIAPConfigs = std::move(products);
    }

    // Refills the four maps (and every player's InfoMap) from the arrays.
    void Init();

private:
    std::vector<PlayerConfig> _playerConfigs;
    std::vector<AttributeConfig> _attributeConfigs;
    std::vector<HotelConfig> _hotels;
    std::vector<ShopProductIAPConfig> _shopProductIAPConfigs;
};

}  // namespace config
