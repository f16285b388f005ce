#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/AttributeConfig.h"
#include "config/ConfigAsset.h"
#include "config/DailyRewardConfig.h"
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
    // Earnings while away: counted from OfflineMinSeconds of absence, up to OfflineMaxHours, at
    // OfflineEarningsFactor of what the staff would earn in play (away play earns less than play).
    int OfflineMinSeconds = 300;                  // seconds, at least 0
    float OfflineMaxHours = 2.f;                  // hours, above 0
    float OfflineEarningsFactor = 0.25f;          // 0 … 1
    float OfflineWalkSeconds = 4.f;               // seconds a guest walks to a room or a cabin, at least 0
    std::vector<DailyRewardConfig> DailyRewards;  // the seven days of the reward calendar; none: no calendar

    // Advert pacing, in seconds of play (counted across runs, not while an advert shows); each at
    // least 0, and 0 leaves that rule out.
    float InterstitialFirstDelay = 180.f;      // no interstitial in a new game's first minutes
    int InterstitialFirstLevel = 2;            // nor before the first hotel reaches this level
    float InterstitialMinInterval = 120.f;     // between two interstitials, or a rewarded one and the next
    float InterstitialQuietAfterEvent = 10.f;  // none right after a level-up or an opened panel
    float RewardedBonusCooldown = 180.f;       // before the gameplay bar offers its bonus again

    // The gameplay bar's bonus for one advert in a hotel: its RewardedBonus; a hotel not listed
    // pays what the first listed one does.
    int RewardedBonusOf(int sceneIndex) const;
    // The shop's advert cash products name what they pay in the first hotel; elsewhere they pay in
    // proportion to that hotel's bonus, so the bar never offers more for one advert than the shop.
    int ScaledAdvertCash(int amount, int sceneIndex) const;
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
