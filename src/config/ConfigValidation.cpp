/*
 * Checks the values of config records that have already been read and returns the problems as a
 * list, so one pass can report several. Each validator appends entries made of a JSON pointer
 * within the record and a text; the file name is added later by FormatConfigProblem.
 * ValidateConfigAsset picks the validator from the shared table of record types. In
 * ValidateGameConfig order matters: the hotels are visited first, because the default hotel and
 * the players' unlock conditions are checked against their scene indices.
 */
#include "config/ConfigValidation.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "config/ConfigRecordKit.h"

namespace config {
namespace records {

// The minimum itself is allowed. With minimum 1, a value of 1 adds nothing, while 0 adds "must be
// at least 1, is 0".
void AtLeast(Problems& problems, const std::string& path, int value, int minimum) {
    if (value >= minimum) return;
    problems.push_back(
        {path, "must be at least " + std::to_string(minimum) + ", is " + std::to_string(value)});
}

// A length of time in seconds: a real number, 0 or more.
void Seconds(Problems& problems, const std::string& path, float value) {
    // Positive infinity would pass the comparison with zero, so the finite test is needed as well.
    if (std::isfinite(value) && value >= 0.0f) return;
    problems.push_back({path, "must be a number of seconds, 0 or more, is " + std::to_string(value)});
}

// Areas are counted from 1, matching the minimum for an area's own Number, while the number of a
// place or staff member may be 0.
void ValidateEntity(Problems& problems, const EntityConfig& config) {
    AtLeast(problems, "/Number", config.Number, 0);
    AtLeast(problems, "/Area", config.Area, 1);
}

}  // namespace records

using namespace records;

namespace {

// Reports each entry whose key repeats an earlier entry's key.
template <class Key>
class DuplicateFinder {
public:
    // Takes the array's JSON pointer and the key field's name, both used only to build paths and
    // messages.
    DuplicateFinder(std::string arrayPath, std::string field)
        : _arrayPath(std::move(arrayPath)), _field(std::move(field)) {}

    // Call once per entry in array order, with index as its position. keyText is the key as shown
    // to the reader, passed separately because Key may be an enum.
    void Add(Problems& problems, std::size_t index, const Key& key, const std::string& keyText) {
        const std::string path = _arrayPath + "/" + std::to_string(index);
        // emplace leaves an existing key untouched, so the stored path stays that of the first
        // entry. If hotels 0, 2 and 5 share a SceneIndex, the problems at 2 and 5 both name
        // "/_hotels/0".
        const auto [earlier, inserted] = _first.emplace(key, path);
        if (inserted) return;
        problems.push_back({path + "/" + _field, _field + " " + keyText + " repeats " + earlier->second +
                                                     "; only the later entry is kept"});
    }

private:
    std::string _arrayPath;
    std::string _field;
    std::map<Key, std::string> _first;
};

// The casts rely on Type() matching the object's real class. sceneIndices must already hold the
// scene indices of the whole hotel list, or valid hotels would be reported as unknown.
void ValidateCondition(Problems& problems, const std::string& path, const UnlockConditionConfig& condition,
                       const std::set<int>& sceneIndices) {
    switch (condition.Type()) {
        case UnlockConditionType::Free:
            break;
        case UnlockConditionType::HotelPurchase: {
            const int hotel = static_cast<const HotelPurchaseConditionConfig&>(condition).HotelIndex;
            AtLeast(problems, path + "/HotelIndex", hotel, 1);
            // The lower bound keeps one bad value from being reported twice: 0 gets only the "at
            // least 1" problem, while 7 with hotels 1 and 2 gets only this one.
            if (hotel >= 1 && !sceneIndices.contains(hotel)) {
                problems.push_back(
                    {path + "/HotelIndex", "no hotel in _hotels has SceneIndex " + std::to_string(hotel)});
            }
            break;
        }
        case UnlockConditionType::GameLogin:
            AtLeast(problems, path + "/DaysCount",
                    static_cast<const GameLoginConditionConfig&>(condition).DaysCount, 1);
            break;
        case UnlockConditionType::WatchAds:
            AtLeast(problems, path + "/WatchAdsTimes",
                    static_cast<const WatchAdsConditionConfig&>(condition).WatchAdsTimes, 1);
            break;
    }
}

}  // namespace

// An empty path stands for the record as a whole and is printed as "/". A typical result is
// "room.json: /Area: must be at least 1, is 0".
std::string FormatConfigProblem(const std::string& file, const ConfigProblem& problem) {
    return file + ": " + (problem.Path.empty() ? "/" : problem.Path) + ": " + problem.Text;
}

namespace {

// Earnings while away and the seven-day reward calendar.
void ValidateAwayRewards(Problems& problems, const GameConfig& config) {
    AtLeast(problems, "/OfflineMinSeconds", config.OfflineMinSeconds, 0);
    if (!(config.OfflineMaxHours > 0))
        problems.push_back(
            {"/OfflineMaxHours", "must be above 0, is " + std::to_string(config.OfflineMaxHours)});
    // Written as a negated range test because comparisons with NaN are false: the negation reports
    // a NaN, which "below 0 or above 1" would let through. The tests around it have the same form.
    if (!(config.OfflineEarningsFactor >= 0 && config.OfflineEarningsFactor <= 1)) {
        problems.push_back({"/OfflineEarningsFactor",
                            "must be from 0 to 1, is " + std::to_string(config.OfflineEarningsFactor)});
    }
    if (!(config.OfflineWalkSeconds >= 0)) {
        problems.push_back(
            {"/OfflineWalkSeconds", "must be at least 0, is " + std::to_string(config.OfflineWalkSeconds)});
    }
    const auto& days = config.DailyRewards;
    // Having no calendar is allowed; otherwise its length must match exactly. The loop below still
    // runs on a list of the wrong length, so its entries are reported too.
    if (!days.empty() && days.size() != kDailyRewardDays) {
        problems.push_back({"/DailyRewards", "must list " + std::to_string(kDailyRewardDays) +
                                                 " days, lists " + std::to_string(days.size())});
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::string path = "/DailyRewards/" + std::to_string(i);
        // Days count from 1 and must follow the array order, which rules out gaps and repeats.
        // Entry 2 with Day 5 gives "must be 3, is 5".
        if (days[i].Day != static_cast<int>(i) + 1) {
            problems.push_back(
                {path + "/Day", "must be " + std::to_string(i + 1) + ", is " + std::to_string(days[i].Day)});
        }
        if (!(days[i].IncomeMinutes >= 0))
            problems.push_back({path + "/IncomeMinutes", "must be at least 0"});
        AtLeast(problems, path + "/MinCash", days[i].MinCash, 0);
    }
}

}  // namespace

std::vector<ConfigProblem> ValidateGameConfig(const GameConfig& config) {
    Problems problems;
    AtLeast(problems, "/DefaultCash", config.DefaultCash, 0);
    AtLeast(problems, "/DefaultHotel", config.DefaultHotel, 1);
    AtLeast(problems, "/ToiletVisitsCountMax", config.ToiletVisitsCountMax, 1);
    AtLeast(problems, "/AllScenariosDurationHrs", config.AllScenariosDurationHrs, 1);
    AtLeast(problems, "/NoScenarioDurationMinutes", config.NoScenarioDurationMinutes, 1);
    Seconds(problems, "/InterstitialFirstDelay", config.InterstitialFirstDelay);
    AtLeast(problems, "/InterstitialFirstLevel", config.InterstitialFirstLevel, 0);
    Seconds(problems, "/InterstitialMinInterval", config.InterstitialMinInterval);
    Seconds(problems, "/InterstitialQuietAfterEvent", config.InterstitialQuietAfterEvent);
    Seconds(problems, "/RewardedBonusCooldown", config.RewardedBonusCooldown);
    AtLeast(problems, "/MaxHotelStars", config.MaxHotelStars, 0);
    // Both factors share one range, 1 to 100 inclusive, so neither can lower the value it
    // multiplies.
    for (const auto& [path, factor] :
         {std::pair{"/RenovationPriceFactor", config.RenovationPriceFactor},
          std::pair{"/RenovationEarningFactor", config.RenovationEarningFactor}}) {
        if (!(factor >= 1.0f && factor <= 100.0f))
            problems.push_back({path, "must be between 1 and 100, is " + std::to_string(factor)});
    }

    // Filled by the hotel loop with each index found, even one already reported as below 1.
    // Lookups therefore test for at least 1 themselves.
    std::set<int> sceneIndices;
    DuplicateFinder<int> hotels("/_hotels", "SceneIndex");
    for (std::size_t i = 0; i < config.Hotels().size(); ++i) {
        const HotelConfig& hotel = config.Hotels()[i];
        AtLeast(problems, "/_hotels/" + std::to_string(i) + "/SceneIndex", hotel.SceneIndex, 1);
        AtLeast(problems, "/_hotels/" + std::to_string(i) + "/RewardedBonus", hotel.RewardedBonus, 1);
        AtLeast(problems, "/_hotels/" + std::to_string(i) + "/StartPurse", hotel.StartPurse, 0);
        hotels.Add(problems, i, hotel.SceneIndex, std::to_string(hotel.SceneIndex));
        sceneIndices.insert(hotel.SceneIndex);
    }
    // Can only be decided once the loop has seen the whole list. With hotels 1 and 2, a
    // DefaultHotel of 3 is reported here, and 0 was reported above.
    if (config.DefaultHotel >= 1 && !sceneIndices.contains(config.DefaultHotel)) {
        problems.push_back(
            {"/DefaultHotel", "no hotel in _hotels has SceneIndex " + std::to_string(config.DefaultHotel)});
    }

    DuplicateFinder<AttributeType> attributes("/_attributeConfigs", "Type");
    for (std::size_t i = 0; i < config.AttributeConfigs().size(); ++i) {
        const AttributeType type = config.AttributeConfigs()[i].Type;
        attributes.Add(problems, i, type, std::string(AttributeTypeName(type)));
    }

    DuplicateFinder<PlayerIndex> players("/_playerConfigs", "Index");
    for (std::size_t i = 0; i < config.PlayerConfigs().size(); ++i) {
        const PlayerConfig& player = config.PlayerConfigs()[i];
        const std::string path = "/_playerConfigs/" + std::to_string(i);
        players.Add(problems, i, player.Index, std::string(PlayerIndexName(player.Index)));
        // A fresh finder for each player: two players may both list WalkSpeed, but one player may
        // not list it twice.
        DuplicateFinder<AttributeType> infos(path + "/Infos", "Type");
        for (std::size_t j = 0; j < player.Infos.size(); ++j) {
            infos.Add(problems, j, player.Infos[j].Type,
                      std::string(AttributeTypeName(player.Infos[j].Type)));
        }
        // ValidateCondition takes a reference, so a null pointer has to be caught before the call.
        if (player.UnlockConditionConfig) {
            ValidateCondition(problems, path + "/UnlockConditionConfig", *player.UnlockConditionConfig,
                              sceneIndices);
        } else {
            problems.push_back({path + "/UnlockConditionConfig", "is missing"});
        }
    }

    // IDs are compared as exact text, so two that differ only in letter case count as different.
    // The quotes in the message make an empty ID visible.
    DuplicateFinder<std::string> products("/_shopProductIAPConfigs", "ID");
    for (std::size_t i = 0; i < config.ShopProductIAPConfigs().size(); ++i) {
        const std::string& id = config.ShopProductIAPConfigs()[i].ID;
        products.Add(problems, i, id, "\"" + id + "\"");
    }
    ValidateAwayRewards(problems, config);
    return problems;
}

std::vector<ConfigProblem> ValidateAreaConfig(const AreaConfig& config) {
    Problems problems;
    AtLeast(problems, "/Number", config.Number, 1);
    AtLeast(problems, "/TargetLvl", config.TargetLvl, 1);
    return problems;
}

// A purchase target of 0 is accepted, but a room without a level 0 is not.
std::vector<ConfigProblem> ValidateRoomConfig(const RoomConfig& config) {
    Problems problems;
    ValidateEntity(problems, config);
    AtLeast(problems, "/TargetPurchaseProgress", config.TargetPurchaseProgress, 0);
    NeedsLevels(problems, config.Lvls);
    return problems;
}

std::vector<ConfigProblem> ValidateToiletConfig(const ToiletConfig& config) {
    Problems problems;
    ValidateEntity(problems, config);
    return problems;
}

// A reception has no Number or Area, so ValidateEntity does not apply.
std::vector<ConfigProblem> ValidateReceptionConfig(const ReceptionConfig& config) {
    Problems problems;
    NeedsLevels(problems, config.Lvls);
    return problems;
}

std::vector<ConfigProblem> ValidateCleanerConfig(const CleanerConfig& config) {
    Problems problems;
    ValidateEntity(problems, config);
    NeedsLevels(problems, config.Lvls);
    return problems;
}

std::vector<ConfigProblem> ValidateLoaderConfig(const LoaderConfig& config) {
    Problems problems;
    ValidateEntity(problems, config);
    AtLeast(problems, "/TargetPurchaseProgress", config.TargetPurchaseProgress, 0);
    NeedsLevels(problems, config.Lvls);
    return problems;
}

std::vector<ConfigProblem> ValidateUtilityConfig(const UtilityConfig& config) {
    Problems problems;
    AtLeast(problems, "/Area", config.Area, 1);
    return problems;
}

std::vector<ConfigProblem> ValidateElevatorConfig(const ElevatorConfig& config) {
    Problems problems;
    AtLeast(problems, "/Area", config.Area, 1);
    return problems;
}

// Has no rules of its own, but RecordRow needs a validator as a template argument for the type's
// row.
std::vector<ConfigProblem> ValidateShopProductIAPConfig(const ShopProductIAPConfig&) {
    return {};
}

std::vector<ConfigProblem> ValidateShopProductWithScenarioConfig(const ShopProductWithScenarioConfig&) {
    return {};
}

// An empty list also comes back for a type that is not in the table, so the kinds must be offered
// before the result says anything about a place's record.
std::vector<ConfigProblem> ValidateConfigAsset(const ConfigAsset& asset) {
    for (const ConfigRecordType& type : ConfigRecordTypes()) {
        // The name match is what makes the call valid: the row's validator casts the asset to its
        // own type without checking.
        if (type.name == asset.TypeName()) return type.validate(asset);
    }
    return {};
}

}  // namespace config
