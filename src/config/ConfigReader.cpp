#include "config/ConfigReader.h"

#include <array>
#include <climits>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "config/AreaConfig.h"
#include "config/CleanerConfig.h"
#include "config/ElevatorConfig.h"
#include "config/LoaderConfig.h"
#include "config/ReceptionConfig.h"
#include "config/RoomConfig.h"
#include "config/ToiletConfig.h"
#include "config/UtilityConfig.h"

namespace config {
namespace {

using engine::Json;

std::string EscapePointerToken(std::string_view key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Where a value sits: the file and the JSON pointer inside it.
class Where {
public:
    Where(const std::string& file, std::string path) : _file(file), _path(std::move(path)) {}
    Where Member(std::string_view key) const { return Where(_file, _path + "/" + EscapePointerToken(key)); }
    Where Element(std::size_t index) const { return Where(_file, _path + "/" + std::to_string(index)); }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw engine::ContentError(_file, _path, problem);
    }

private:
    const std::string& _file;
    std::string _path;
};

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    return "an unreadable value";
}

template <class E>
struct EnumTraits;

template <>
struct EnumTraits<AttributeType> {
    static constexpr std::string_view kName = "AttributeType";
    static constexpr const auto& kValues = kAttributeTypes;
    static std::string_view Name(AttributeType value) { return AttributeTypeName(value); }
};

template <>
struct EnumTraits<UnitSexType> {
    static constexpr std::string_view kName = "UnitSexType";
    static constexpr const auto& kValues = kUnitSexTypes;
    static std::string_view Name(UnitSexType value) { return UnitSexTypeName(value); }
};

template <>
struct EnumTraits<PlayerIndex> {
    static constexpr std::string_view kName = "PlayerIndex";
    static constexpr const auto& kValues = kPlayerIndices;
    static std::string_view Name(PlayerIndex value) { return PlayerIndexName(value); }
};

template <>
struct EnumTraits<UnlockConditionType> {
    static constexpr std::string_view kName = "UnlockConditionType";
    static constexpr const auto& kValues = kUnlockConditionTypes;
    static std::string_view Name(UnlockConditionType value) { return UnlockConditionTypeName(value); }
};

template <>
struct EnumTraits<ShopProductReward> {
    static constexpr std::string_view kName = "ShopProductReward";
    static constexpr const auto& kValues = kShopProductRewards;
    static std::string_view Name(ShopProductReward value) { return ShopProductRewardName(value); }
};

void ReadValue(const Json& json, const Where& where, int& out);
void ReadValue(const Json& json, const Where& where, float& out);
void ReadValue(const Json& json, const Where& where, std::string& out);
void ReadValue(const Json& json, const Where& where, HotelConfig& out);
void ReadValue(const Json& json, const Where& where, AttributeConfig& out);
void ReadValue(const Json& json, const Where& where, AttributeInfo& out);
void ReadValue(const Json& json, const Where& where, PlayerConfig& out);
void ReadValue(const Json& json, const Where& where, std::shared_ptr<const UnlockConditionConfig>& out);
void ReadValue(const Json& json, const Where& where, ShopProductIAPConfig& out);
void ReadValue(const Json& json, const Where& where, RoomLvlConfig& out);
void ReadValue(const Json& json, const Where& where, ReceptionLvlConfig& out);
void ReadValue(const Json& json, const Where& where, CleanerLvlConfig& out);
void ReadValue(const Json& json, const Where& where, LoaderLvlConfig& out);

template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json& json, const Where& where, E& out) {
    using Traits = EnumTraits<E>;
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        std::string expected;
        for (E value : Traits::kValues) {
            if (Traits::Name(value) == name) {
                out = value;
                return;
            }
            expected += (expected.empty() ? "" : ", ") + std::string(Traits::Name(value));
        }
        where.Fail("unknown " + std::string(Traits::kName) + " \"" + name + "\" (expected one of " +
                   expected + ")");
    }
    if (json.is_number_integer()) {
        for (E value : Traits::kValues) {
            if (json.is_number_unsigned() ? json.get<std::uint64_t>() == static_cast<std::uint64_t>(value)
                                          : json.get<std::int64_t>() == static_cast<std::int64_t>(value)) {
                out = value;
                return;
            }
        }
        where.Fail("unknown " + std::string(Traits::kName) + " value " + json.dump());
    }
    where.Fail("expected a " + std::string(Traits::kName) + " name or number, found " + Describe(json));
}

template <class T>
void ReadValue(const Json& json, const Where& where, std::vector<T>& out) {
    if (!json.is_array()) where.Fail("expected an array, found " + Describe(json));
    std::vector<T> values(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) ReadValue(json[i], where.Element(i), values[i]);
    out = std::move(values);
}

// Reads the members of one object and, at the end, rejects the ones nobody asked for: a misspelt
// field name is an error rather than a silently ignored value.
class ObjectReader {
public:
    ObjectReader(const Json& json, Where where) : _json(json), _where(std::move(where)) {
        if (!_json.is_object()) _where.Fail("expected an object, found " + Describe(_json));
    }

    template <class T>
    void Required(std::string_view key, T& out) {
        const Json* value = Find(key);
        if (value == nullptr) _where.Member(key).Fail("required field is missing");
        ReadValue(*value, _where.Member(key), out);
    }

    template <class T>
    void Optional(std::string_view key, T& out) {
        if (const Json* value = Find(key)) ReadValue(*value, _where.Member(key), out);
    }

    void Skip(std::string_view key) { _seen.emplace(key); }

    void Finish() const {
        for (const auto& [key, value] : _json.items()) {
            if (!_seen.contains(key)) _where.Member(key).Fail("unknown field \"" + key + "\"");
        }
    }

private:
    const Json* Find(std::string_view key) {
        _seen.emplace(key);
        const auto found = _json.find(std::string(key));
        return found == _json.end() ? nullptr : &*found;
    }

    const Json& _json;
    Where _where;
    std::set<std::string, std::less<>> _seen;
};

void ReadValue(const Json& json, const Where& where, int& out) {
    if (!json.is_number_integer()) where.Fail("expected an integer, found " + Describe(json));
    const bool fits = json.is_number_unsigned()
                          ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                          : json.get<std::int64_t>() >= INT_MIN && json.get<std::int64_t>() <= INT_MAX;
    if (!fits) where.Fail("integer " + json.dump() + " is out of range");
    out = json.get<int>();
}

void ReadValue(const Json& json, const Where& where, float& out) {
    if (!json.is_number()) where.Fail("expected a number, found " + Describe(json));
    out = json.get<float>();
}

void ReadValue(const Json& json, const Where& where, std::string& out) {
    if (!json.is_string()) where.Fail("expected a string, found " + Describe(json));
    out = json.get<std::string>();
}

void ReadValue(const Json& json, const Where& where, HotelConfig& out) {
    ObjectReader reader(json, where);
    reader.Required("SceneIndex", out.SceneIndex);
    reader.Optional("Icon", out.Icon);
    reader.Required("Label", out.Label);
    reader.Finish();
}

void ReadValue(const Json& json, const Where& where, AttributeConfig& out) {
    ObjectReader reader(json, where);
    reader.Required("LabelKey", out.LabelKey);
    reader.Required("Type", out.Type);
    reader.Optional("Icon", out.Icon);
    reader.Required("NominalValue", out.NominalValue);
    reader.Finish();
}

void ReadValue(const Json& json, const Where& where, AttributeInfo& out) {
    ObjectReader reader(json, where);
    reader.Required("Type", out.Type);
    reader.Required("AddValue", out.AddValue);
    reader.Finish();
}

void ReadValue(const Json& json, const Where& where, PlayerConfig& out) {
    ObjectReader reader(json, where);
    reader.Required("Index", out.Index);
    reader.Required("Sex", out.Sex);
    reader.Required("LabelKey", out.LabelKey);
    reader.Optional("Icon", out.Icon);
    reader.Optional("Body", out.Body);
    reader.Required("Infos", out.Infos);
    reader.Required("UnlockConditionConfig", out.UnlockConditionConfig);
    reader.Finish();
}

void ReadValue(const Json& json, const Where& where, std::shared_ptr<const UnlockConditionConfig>& out) {
    ObjectReader reader(json, where);
    UnlockConditionType type = UnlockConditionType::Free;
    reader.Required("Type", type);
    switch (type) {
        case UnlockConditionType::Free:
            out = std::make_shared<FreeConditionConfig>();
            break;
        case UnlockConditionType::HotelPurchase: {
            auto condition = std::make_shared<HotelPurchaseConditionConfig>();
            reader.Required("HotelIndex", condition->HotelIndex);
            out = condition;
            break;
        }
        case UnlockConditionType::GameLogin: {
            auto condition = std::make_shared<GameLoginConditionConfig>();
            reader.Required("DaysCount", condition->DaysCount);
            out = condition;
            break;
        }
        case UnlockConditionType::WatchAds: {
            auto condition = std::make_shared<WatchAdsConditionConfig>();
            reader.Required("WatchAdsTimes", condition->WatchAdsTimes);
            out = condition;
            break;
        }
    }
    reader.Finish();
}

void ReadShopProduct(ObjectReader& reader, ShopProductConfig& out) {
    reader.Required("ID", out.ID);
    reader.Required("Title", out.Title);
    reader.Required("Reward", out.Reward);
}

void ReadValue(const Json& json, const Where& where, ShopProductIAPConfig& out) {
    ObjectReader reader(json, where);
    ReadShopProduct(reader, out);
    reader.Finish();
}

void ReadValue(const Json& json, const Where& where, RoomLvlConfig& out) {
    ObjectReader reader(json, where);
    reader.Required("PriceUpdate", out.PriceUpdate);
    reader.Required("TargetUpdateProgress", out.TargetUpdateProgress);
    reader.Required("CleaningTime", out.CleaningTime);
    reader.Required("EntranceFee", out.EntranceFee);
    reader.Required("StayFee", out.StayFee);
    reader.Finish();
}

void ReadValue(const Json& json, const Where& where, ReceptionLvlConfig& out) {
    ObjectReader reader(json, where);
    reader.Required("TargetUpdateProgress", out.TargetUpdateProgress);
    reader.Required("ReceptionistCount", out.ReceptionistCount);
    reader.Required("Price", out.Price);
    reader.Finish();
}

template <class Lvl>
void ReadStaffLvl(const Json& json, const Where& where, Lvl& out) {
    ObjectReader reader(json, where);
    reader.Required("TargetUpdateProgress", out.TargetUpdateProgress);
    reader.Required("Price", out.Price);
    reader.Required("Speed", out.Speed);
    reader.Finish();
}

void ReadValue(const Json& json, const Where& where, CleanerLvlConfig& out) {
    ReadStaffLvl(json, where, out);
}

void ReadValue(const Json& json, const Where& where, LoaderLvlConfig& out) {
    ReadStaffLvl(json, where, out);
}

void ReadEntity(ObjectReader& reader, EntityConfig& out) {
    reader.Required("Number", out.Number);
    reader.Required("Area", out.Area);
}

std::shared_ptr<ConfigAsset> ReadGameConfigAsset(ObjectReader& reader) {
    auto config = std::make_shared<GameConfig>();
    reader.Required("DefaultCash", config->DefaultCash);
    reader.Required("DefaultHotel", config->DefaultHotel);
    reader.Optional("CashPileRadius", config->CashPileRadius);
    reader.Optional("ReceptionItemRadius", config->ReceptionItemRadius);
    reader.Optional("BuyUpdateRadius", config->BuyUpdateRadius);
    reader.Optional("RoomItemRadius", config->RoomItemRadius);
    reader.Optional("ToiletItemRadius", config->ToiletItemRadius);
    reader.Optional("ToiletPaperFlyTime", config->ToiletPaperFlyTime);
    reader.Required("ToiletVisitsCountMax", config->ToiletVisitsCountMax);
    reader.Optional("UtilityItemRadius", config->UtilityItemRadius);
    reader.Optional("ElevatorItemRadius", config->ElevatorItemRadius);
    reader.Optional("EntityRadius", config->EntityRadius);
    reader.Optional("PlayerRotationSpeed", config->PlayerRotationSpeed);
    reader.Optional("CustomerWalkSpeed", config->CustomerWalkSpeed);
    reader.Optional("SplashScreenDuration", config->SplashScreenDuration);
    reader.Required("AllScenariosDurationHrs", config->AllScenariosDurationHrs);
    reader.Required("NoScenarioDurationMinutes", config->NoScenarioDurationMinutes);

    std::vector<PlayerConfig> players;
    std::vector<AttributeConfig> attributes;
    std::vector<HotelConfig> hotels;
    std::vector<ShopProductIAPConfig> products;
    reader.Required("_playerConfigs", players);
    reader.Required("_attributeConfigs", attributes);
    reader.Required("_hotels", hotels);
    reader.Required("_shopProductIAPConfigs", products);
    config->SetPlayerConfigs(std::move(players));
    config->SetAttributeConfigs(std::move(attributes));
    config->SetHotels(std::move(hotels));
    config->SetShopProductIAPConfigs(std::move(products));
    config->Init();
    return config;
}

std::shared_ptr<ConfigAsset> ReadShopProductIAPAsset(ObjectReader& reader) {
    auto product = std::make_shared<ShopProductIAPConfig>();
    ReadShopProduct(reader, *product);
    return product;
}

std::shared_ptr<ConfigAsset> ReadShopProductWithScenarioAsset(ObjectReader& reader) {
    auto product = std::make_shared<ShopProductWithScenarioConfig>();
    ReadShopProduct(reader, *product);
    reader.Required("Amount", product->Amount);
    reader.Required("Scenario", product->Scenario);
    reader.Optional("ScenarioDebug", product->ScenarioDebug);
    return product;
}

std::shared_ptr<ConfigAsset> ReadAreaAsset(ObjectReader& reader) {
    auto area = std::make_shared<AreaConfig>();
    reader.Required("Number", area->Number);
    reader.Required("TargetLvl", area->TargetLvl);
    reader.Required("PricePurchase", area->PricePurchase);
    reader.Required("Reward", area->Reward);
    return area;
}

std::shared_ptr<ConfigAsset> ReadRoomAsset(ObjectReader& reader) {
    auto room = std::make_shared<RoomConfig>();
    ReadEntity(reader, *room);
    reader.Required("PricePurchase", room->PricePurchase);
    reader.Required("TargetPurchaseProgress", room->TargetPurchaseProgress);
    reader.Required("PurchaseProgressReward", room->PurchaseProgressReward);
    reader.Required("UpdateProgressReward", room->UpdateProgressReward);
    reader.Required("StayDuration", room->StayDuration);
    reader.Required("Lvls", room->Lvls);
    return room;
}

std::shared_ptr<ConfigAsset> ReadToiletAsset(ObjectReader& reader) {
    auto toilet = std::make_shared<ToiletConfig>();
    ReadEntity(reader, *toilet);
    reader.Required("PricePurchase", toilet->PricePurchase);
    reader.Required("TargetPurchaseProgress", toilet->TargetPurchaseProgress);
    reader.Required("PurchaseProgressReward", toilet->PurchaseProgressReward);
    reader.Required("StayFee", toilet->StayFee);
    reader.Optional("StayDuration", toilet->StayDuration);
    return toilet;
}

std::shared_ptr<ConfigAsset> ReadReceptionAsset(ObjectReader& reader) {
    auto reception = std::make_shared<ReceptionConfig>();
    reader.Required("Lvls", reception->Lvls);
    return reception;
}

template <class Staff>
std::shared_ptr<ConfigAsset> ReadStaffAsset(ObjectReader& reader) {
    auto staff = std::make_shared<Staff>();
    ReadEntity(reader, *staff);
    reader.Required("PricePurchase", staff->PricePurchase);
    reader.Required("TargetPurchaseProgress", staff->TargetPurchaseProgress);
    reader.Required("Lvls", staff->Lvls);
    return staff;
}

std::shared_ptr<ConfigAsset> ReadUtilityAsset(ObjectReader& reader) {
    auto utility = std::make_shared<UtilityConfig>();
    reader.Required("Area", utility->Area);
    reader.Required("TargetPurchaseProgress", utility->TargetPurchaseProgress);
    return utility;
}

std::shared_ptr<ConfigAsset> ReadElevatorAsset(ObjectReader& reader) {
    auto elevator = std::make_shared<ElevatorConfig>();
    reader.Required("Area", elevator->Area);
    reader.Required("PricePurchase", elevator->PricePurchase);
    return elevator;
}

struct AssetKind {
    std::string_view name;
    std::shared_ptr<ConfigAsset> (*read)(ObjectReader&);
};

constexpr std::array kAssetKinds = {
    AssetKind{GameConfig::kTypeName, &ReadGameConfigAsset},
    AssetKind{ShopProductIAPConfig::kTypeName, &ReadShopProductIAPAsset},
    AssetKind{ShopProductWithScenarioConfig::kTypeName, &ReadShopProductWithScenarioAsset},
    AssetKind{AreaConfig::kTypeName, &ReadAreaAsset},
    AssetKind{RoomConfig::kTypeName, &ReadRoomAsset},
    AssetKind{ToiletConfig::kTypeName, &ReadToiletAsset},
    AssetKind{ReceptionConfig::kTypeName, &ReadReceptionAsset},
    AssetKind{CleanerConfig::kTypeName, &ReadStaffAsset<CleanerConfig>},
    AssetKind{LoaderConfig::kTypeName, &ReadStaffAsset<LoaderConfig>},
    AssetKind{UtilityConfig::kTypeName, &ReadUtilityAsset},
    AssetKind{ElevatorConfig::kTypeName, &ReadElevatorAsset},
};

}  // namespace

std::shared_ptr<ConfigAsset> ReadConfigAsset(const engine::Json& json, const std::string& file) {
    const Where top(file, "");
    ObjectReader reader(json, top);
    std::string type;
    reader.Required("type", type);
    for (const AssetKind& kind : kAssetKinds) {
        if (kind.name != type) continue;
        std::shared_ptr<ConfigAsset> asset = kind.read(reader);
        reader.Finish();
        return asset;
    }
    top.Member("type").Fail("unknown config type \"" + type + "\"");
}

std::shared_ptr<GameConfig> ReadGameConfig(const engine::Json& json, const std::string& file) {
    return ReadConfigAssetAs<GameConfig>(json, file);
}

engine::Json ReadJsonFile(const std::filesystem::path& path) {
    const std::string file = path.string();
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw engine::ContentError(file, "", "cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return engine::ParseJson(text.str());
    } catch (const std::invalid_argument& error) {
        throw engine::ContentError(file, "", std::string("not valid JSON: ") + error.what());
    }
}

bool IsConfigAssetTypeName(std::string_view name) {
    for (const AssetKind& kind : kAssetKinds) {
        if (kind.name == name) return true;
    }
    return false;
}

}  // namespace config
