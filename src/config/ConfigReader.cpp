/*
 * Turns JSON objects into typed config records. ReadConfigAsset reads the object's "type", finds
 * the row of that name in one shared table and calls that row's reader, which fills a new record
 * and passes nested entries to the smaller Read functions. Require marks members that must be
 * present, while Read marks those that may be left out. The table starts with the game's own rows;
 * rows for places and staff join through OfferRecordTypes, which must run before such records are
 * read. Ranges are not checked here but by the validator in each row.
 */
#include "config/ConfigReader.h"

#include <algorithm>
#include <vector>

#include "config/AreaConfig.h"
#include "config/ConfigRecordKit.h"
#include "config/ConfigValidation.h"
#include "config/ElevatorConfig.h"
#include "config/ReceptionConfig.h"
#include "config/RoomConfig.h"
#include "config/StaffConfig.h"
#include "config/ToiletConfig.h"
#include "config/UtilityConfig.h"
#include "engine/content/AssetStore.h"
#include "engine/content/FieldReader.h"
#include "engine/content/JsonFile.h"

namespace config {

// Fills the EntityConfig part of a larger record, which is how rooms, toilets and staff share it.
// Records that read just one of the two members, such as UtilityConfig with its Area, do not call
// it.
void records::ReadEntity(engine::FieldReader& reader, EntityConfig& out) {
    reader.Require("Number", out.Number);
    reader.Require("Area", out.Area);
}

namespace {

using engine::FieldReader;
using records::ReadEntity;

// RewardedBonus and StartPurse may be left out of the content, but ValidateGameConfig still holds
// the resulting values to at least 1 and at least 0.
void ReadHotel(FieldReader& reader, HotelConfig& out) {
    reader.Require("SceneIndex", out.SceneIndex);
    reader.Read("Icon", out.Icon);
    reader.Require("Label", out.Label);
    reader.Read("RewardedBonus", out.RewardedBonus);
    reader.Read("StartPurse", out.StartPurse);
}

void ReadAttribute(FieldReader& reader, AttributeConfig& out) {
    reader.Require("LabelKey", out.LabelKey);
    reader.Require("Type", out.Type);
    reader.Read("Icon", out.Icon);
    reader.Require("NominalValue", out.NominalValue);
}

void ReadAttributeInfo(FieldReader& reader, AttributeInfo& out) {
    reader.Require("Type", out.Type);
    reader.Require("AddValue", out.AddValue);
}

// The record's kind is its "Type"; the members that kind needs follow.
void ReadUnlockCondition(FieldReader& reader, std::shared_ptr<const UnlockConditionConfig>& out) {
    // This starting value does not make Free a default: Type is required, so a condition without
    // one is an error.
    UnlockConditionType type = UnlockConditionType::Free;
    reader.Require("Type", type);
    switch (type) {
        case UnlockConditionType::Free:
            out = std::make_shared<FreeConditionConfig>();
            break;
        case UnlockConditionType::HotelPurchase: {
            // The record is filled through a non-const pointer first, because out points to a
            // const object and allows no writes afterwards.
            auto condition = std::make_shared<HotelPurchaseConditionConfig>();
            reader.Require("HotelIndex", condition->HotelIndex);
            out = condition;
            break;
        }
        case UnlockConditionType::GameLogin: {
            auto condition = std::make_shared<GameLoginConditionConfig>();
            reader.Require("DaysCount", condition->DaysCount);
            out = condition;
            break;
        }
        case UnlockConditionType::WatchAds: {
            auto condition = std::make_shared<WatchAdsConditionConfig>();
            reader.Require("WatchAdsTimes", condition->WatchAdsTimes);
            out = condition;
            break;
        }
    }
}

void ReadPlayer(FieldReader& reader, PlayerConfig& out) {
    reader.Require("Index", out.Index);
    reader.Require("Sex", out.Sex);
    reader.Require("LabelKey", out.LabelKey);
    reader.Read("Icon", out.Icon);
    reader.Read("Body", out.Body);
    // Require applies the given function to each entry of the array, so an error can point at the
    // exact entry.
    reader.Require("Infos", out.Infos, ReadAttributeInfo);
    // Here the function creates the object as well as filling it, since the class to create
    // depends on the condition's own Type.
    reader.Require("UnlockConditionConfig", out.UnlockConditionConfig, ReadUnlockCondition);
}

// Takes the common base of the product records, so it serves the product list inside GameConfig as
// well as the two standalone product assets.
void ReadShopProduct(FieldReader& reader, ShopProductConfig& out) {
    reader.Require("ID", out.ID);
    reader.Require("Title", out.Title);
    reader.Require("Reward", out.Reward);
    reader.Read("PriceCents", out.PriceCents);
    reader.Read("Currency", out.Currency);
}

void ReadDailyReward(FieldReader& reader, DailyRewardConfig& out) {
    reader.Require("Day", out.Day);
    reader.Require("IncomeMinutes", out.IncomeMinutes);
    reader.Read("MinCash", out.MinCash);
}

void ReadRoomLvl(FieldReader& reader, RoomLvlConfig& out) {
    reader.Require("PriceUpdate", out.PriceUpdate);
    reader.Require("TargetUpdateProgress", out.TargetUpdateProgress);
    reader.Require("CleaningTime", out.CleaningTime);
    reader.Require("EntranceFee", out.EntranceFee);
    reader.Require("StayFee", out.StayFee);
}

void ReadReceptionLvl(FieldReader& reader, ReceptionLvlConfig& out) {
    reader.Require("TargetUpdateProgress", out.TargetUpdateProgress);
    reader.Require("ReceptionistCount", out.ReceptionistCount);
    reader.Require("Price", out.Price);
}

// Any level type with these three fields can be read by this; ReadStaffAsset uses it for cleaners
// and loaders.
template <class Lvl>
void ReadStaffLvl(FieldReader& reader, Lvl& out) {
    reader.Require("TargetUpdateProgress", out.TargetUpdateProgress);
    reader.Require("Price", out.Price);
    reader.Require("Speed", out.Speed);
}

// Simple fields go straight into the record, the four main lists go through setters, and Init
// finishes the job. A field added to GameConfig must also be read here, because CheckAllRead in
// ReadConfigAsset rejects members that no reader asked for.
std::shared_ptr<ConfigAsset> ReadGameConfigAsset(FieldReader& reader) {
    auto config = std::make_shared<GameConfig>();
    reader.Require("DefaultCash", config->DefaultCash);
    reader.Require("DefaultHotel", config->DefaultHotel);
    reader.Read("CashPileRadius", config->CashPileRadius);
    reader.Read("ReceptionItemRadius", config->ReceptionItemRadius);
    reader.Read("BuyUpdateRadius", config->BuyUpdateRadius);
    reader.Read("RoomItemRadius", config->RoomItemRadius);
    reader.Read("ToiletItemRadius", config->ToiletItemRadius);
    reader.Read("ToiletPaperFlyTime", config->ToiletPaperFlyTime);
    reader.Require("ToiletVisitsCountMax", config->ToiletVisitsCountMax);
    reader.Read("UtilityItemRadius", config->UtilityItemRadius);
    reader.Read("ElevatorItemRadius", config->ElevatorItemRadius);
    reader.Read("EntityRadius", config->EntityRadius);
    reader.Read("PlayerRotationSpeed", config->PlayerRotationSpeed);
    reader.Read("CustomerWalkSpeed", config->CustomerWalkSpeed);
    reader.Read("SplashScreenDuration", config->SplashScreenDuration);
    reader.Require("AllScenariosDurationHrs", config->AllScenariosDurationHrs);
    reader.Require("NoScenarioDurationMinutes", config->NoScenarioDurationMinutes);
    reader.Read("InterstitialFirstDelay", config->InterstitialFirstDelay);
    reader.Read("InterstitialFirstLevel", config->InterstitialFirstLevel);
    reader.Read("InterstitialMinInterval", config->InterstitialMinInterval);
    reader.Read("InterstitialQuietAfterEvent", config->InterstitialQuietAfterEvent);
    reader.Read("RewardedBonusCooldown", config->RewardedBonusCooldown);
    reader.Read("OfflineMinSeconds", config->OfflineMinSeconds);
    reader.Read("OfflineMaxHours", config->OfflineMaxHours);
    reader.Read("OfflineEarningsFactor", config->OfflineEarningsFactor);
    reader.Read("OfflineWalkSeconds", config->OfflineWalkSeconds);
    // The calendar may be left out; ValidateAwayRewards accepts an empty list but no other wrong
    // length.
    reader.Read("DailyRewards", config->DailyRewards, ReadDailyReward);
    reader.Read("RenovationPriceFactor", config->RenovationPriceFactor);
    reader.Read("RenovationEarningFactor", config->RenovationEarningFactor);
    reader.Read("MaxHotelStars", config->MaxHotelStars);

    // The lists are read into locals because GameConfig takes them through setters, which then
    // receive them by move.
    std::vector<PlayerConfig> players;
    std::vector<AttributeConfig> attributes;
    std::vector<HotelConfig> hotels;
    std::vector<ShopProductIAPConfig> products;
    reader.Require("_playerConfigs", players, ReadPlayer);
    reader.Require("_attributeConfigs", attributes, ReadAttribute);
    reader.Require("_hotels", hotels, ReadHotel);
    reader.Require("_shopProductIAPConfigs", products, ReadShopProduct);
    config->SetPlayerConfigs(std::move(players));
    config->SetAttributeConfigs(std::move(attributes));
    config->SetHotels(std::move(hotels));
    config->SetShopProductIAPConfigs(std::move(products));
    // Init builds the config's maps, so it has to follow the four setters in order to see the full
    // lists.
    config->Init();
    return config;
}

std::shared_ptr<ConfigAsset> ReadShopProductIAPAsset(FieldReader& reader) {
    auto product = std::make_shared<ShopProductIAPConfig>();
    ReadShopProduct(reader, *product);
    return product;
}

// Reads the shared product fields first and then the ones specific to a scenario product.
// ScenarioDebug may be missing, unlike Scenario.
std::shared_ptr<ConfigAsset> ReadShopProductWithScenarioAsset(FieldReader& reader) {
    auto product = std::make_shared<ShopProductWithScenarioConfig>();
    ReadShopProduct(reader, *product);
    reader.Require("Amount", product->Amount);
    reader.Require("Scenario", product->Scenario);
    reader.Read("ScenarioDebug", product->ScenarioDebug);
    return product;
}

std::shared_ptr<ConfigAsset> ReadAreaAsset(FieldReader& reader) {
    auto area = std::make_shared<AreaConfig>();
    reader.Require("Number", area->Number);
    reader.Require("TargetLvl", area->TargetLvl);
    reader.Require("PricePurchase", area->PricePurchase);
    reader.Require("Reward", area->Reward);
    return area;
}

std::shared_ptr<ConfigAsset> ReadRoomAsset(FieldReader& reader) {
    auto room = std::make_shared<RoomConfig>();
    ReadEntity(reader, *room);
    reader.Require("PricePurchase", room->PricePurchase);
    reader.Require("TargetPurchaseProgress", room->TargetPurchaseProgress);
    reader.Require("PurchaseProgressReward", room->PurchaseProgressReward);
    reader.Require("UpdateProgressReward", room->UpdateProgressReward);
    reader.Require("StayDuration", room->StayDuration);
    // An entry's position is its level, starting at level 0. An empty array is reported by
    // ValidateRoomConfig, not here.
    reader.Require("Lvls", room->Lvls, ReadRoomLvl);
    return room;
}

std::shared_ptr<ConfigAsset> ReadToiletAsset(FieldReader& reader) {
    auto toilet = std::make_shared<ToiletConfig>();
    ReadEntity(reader, *toilet);
    reader.Require("PricePurchase", toilet->PricePurchase);
    reader.Require("TargetPurchaseProgress", toilet->TargetPurchaseProgress);
    reader.Require("PurchaseProgressReward", toilet->PurchaseProgressReward);
    reader.Require("StayFee", toilet->StayFee);
    // Optional for a toilet, whereas a room has to state its StayDuration.
    reader.Read("StayDuration", toilet->StayDuration);
    return toilet;
}

std::shared_ptr<ConfigAsset> ReadReceptionAsset(FieldReader& reader) {
    auto reception = std::make_shared<ReceptionConfig>();
    reader.Require("Lvls", reception->Lvls, ReadReceptionLvl);
    return reception;
}

// One reader for each staff record that has entity fields, a purchase price, a purchase target and
// levels. The level type is taken from the element type of Staff::Lvls and named explicitly in
// ReadStaffLvl<Lvl>, so cleaner and loader levels can be different types without a second reader.
template <class Staff>
std::shared_ptr<ConfigAsset> ReadStaffAsset(FieldReader& reader) {
    using Lvl = typename decltype(Staff::Lvls)::value_type;
    auto staff = std::make_shared<Staff>();
    ReadEntity(reader, *staff);
    reader.Require("PricePurchase", staff->PricePurchase);
    reader.Require("TargetPurchaseProgress", staff->TargetPurchaseProgress);
    reader.Require("Lvls", staff->Lvls, ReadStaffLvl<Lvl>);
    return staff;
}

// A utility has no Number to read, so this asks for Area directly instead of calling ReadEntity.
std::shared_ptr<ConfigAsset> ReadUtilityAsset(FieldReader& reader) {
    auto utility = std::make_shared<UtilityConfig>();
    reader.Require("Area", utility->Area);
    reader.Require("TargetPurchaseProgress", utility->TargetPurchaseProgress);
    return utility;
}

std::shared_ptr<ConfigAsset> ReadElevatorAsset(FieldReader& reader) {
    auto elevator = std::make_shared<ElevatorConfig>();
    reader.Require("Area", elevator->Area);
    reader.Require("PricePurchase", elevator->PricePurchase);
    return elevator;
}

// Holds the one table behind reading, validation and name lookup. Being a local static, it is
// built on the first call, whatever order other globals are initialised in. It is returned as
// non-const so that OfferRecordTypes can append; appending may move the rows, so no reference to a
// row should be kept across an offer.
std::vector<ConfigRecordType>& RecordTable() {
    static std::vector<ConfigRecordType> types = {
        RecordRow<GameConfig, ValidateGameConfig>(&ReadGameConfigAsset),
        // The shop products are offered to the asset store as one family (see ConfigContentTypes).
        RecordRow<ShopProductIAPConfig, ValidateShopProductIAPConfig>(&ReadShopProductIAPAsset, false),
        RecordRow<ShopProductWithScenarioConfig, ValidateShopProductWithScenarioConfig>(
            &ReadShopProductWithScenarioAsset, false),
    };
    return types;
}

// Must equal the number of rows RecordTable starts with. ReadConfigAsset compares the table's size
// with it: 3 rows means no kind has been offered, 4 or more means some have. If a built-in row
// were added without raising this, the hint in the error message would no longer appear.
constexpr std::size_t kOwnRecordTypes = 3;

}  // namespace

// This and the functions after it only build a row and return it by value. The type stays unknown
// to ReadConfigAsset until the row is passed to OfferRecordTypes.
ConfigRecordType AreaRecordType() {
    return RecordRow<AreaConfig, ValidateAreaConfig>(&ReadAreaAsset);
}
ConfigRecordType RoomRecordType() {
    return RecordRow<RoomConfig, ValidateRoomConfig>(&ReadRoomAsset);
}
ConfigRecordType ToiletRecordType() {
    return RecordRow<ToiletConfig, ValidateToiletConfig>(&ReadToiletAsset);
}
ConfigRecordType ReceptionRecordType() {
    return RecordRow<ReceptionConfig, ValidateReceptionConfig>(&ReadReceptionAsset);
}
// Cleaners and loaders share the reader template but have separate validators.
ConfigRecordType CleanerRecordType() {
    return RecordRow<CleanerConfig, ValidateCleanerConfig>(&ReadStaffAsset<CleanerConfig>);
}
ConfigRecordType LoaderRecordType() {
    return RecordRow<LoaderConfig, ValidateLoaderConfig>(&ReadStaffAsset<LoaderConfig>);
}
ConfigRecordType UtilityRecordType() {
    return RecordRow<UtilityConfig, ValidateUtilityConfig>(&ReadUtilityAsset);
}
ConfigRecordType ElevatorRecordType() {
    return RecordRow<ElevatorConfig, ValidateElevatorConfig>(&ReadElevatorAsset);
}

// Appends rows in the order given. The first row of a name wins, so offering the same kinds again
// changes nothing, and a built-in row cannot be replaced this way.
void OfferRecordTypes(const std::vector<ConfigRecordType>& rows) {
    std::vector<ConfigRecordType>& table = RecordTable();
    for (const ConfigRecordType& row : rows) {
        // The search runs over the growing table, so a name repeated within rows is also caught.
        const bool listed = std::any_of(table.begin(), table.end(),
                                        [&](const ConfigRecordType& type) { return type.name == row.name; });
        if (!listed) table.push_back(row);
    }
}

const std::vector<ConfigRecordType>& ConfigRecordTypes() {
    return RecordTable();
}

// Looks up the row by exact name and lets it read the rest of the object. The returned record has
// the right shape but its ranges are unchecked; ValidateConfigAsset does that separately.
std::shared_ptr<ConfigAsset> ReadConfigAsset(const engine::Json& json, const std::string& file) {
    FieldReader reader(json, file);
    std::string type;
    reader.Require("type", type);
    for (const ConfigRecordType& kind : ConfigRecordTypes()) {
        if (kind.name != type) continue;
        std::shared_ptr<ConfigAsset> asset = kind.read(reader);
        // Has to come after the row's reader, since it is the reader's requests that mark members
        // as known. A misspelled optional member is caught here instead of silently leaving the
        // default in place.
        reader.CheckAllRead();
        return asset;
    }
    // A program that reads places' records without the kinds table offering them first.
    const bool kindsOffered = RecordTable().size() > kOwnRecordTypes;
    // Fail must throw, as there is no record to return at this point. The message gains a hint
    // when the table still holds just its own rows, because then a correct place type such as a
    // room's would be unknown too.
    reader.Fail(
        "type",
        "unknown config type \"" + type + "\"" +
            (kindsOffered ? "" : " (no kind's record type was offered: level::OfferKindRecordTypes)"));
}

// Uses the same table as other assets, so the object still needs its "type"; a valid record of
// another type is an error at "/type".
std::shared_ptr<GameConfig> ReadGameConfig(const engine::Json& json, const std::string& file) {
    return ReadConfigAssetAs<GameConfig>(json, file);
}

engine::Json ReadJsonFile(const std::filesystem::path& path) {
    return engine::ReadJsonFile(path);
}

// The answer depends on the table's current rows: names of places and staff give false until their
// kinds have been offered.
bool IsConfigAssetTypeName(std::string_view name) {
    for (const ConfigRecordType& kind : ConfigRecordTypes()) {
        if (kind.name == name) return true;
    }
    return false;
}

}  // namespace config
