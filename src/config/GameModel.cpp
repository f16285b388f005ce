#include "config/GameModel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

#include "config/SaveKeys.h"
#include "core/Log.h"
#include "core/Saturating.h"
#include "engine/Json.h"

namespace config {
namespace {

using engine::Json;

std::string Join(std::string_view prefix, std::string_view id) {
    std::string key(prefix);
    key += id;
    return key;
}

[[noreturn]] void Unreadable(std::string_view member, std::string_view problem) {
    throw std::invalid_argument("saved game member \"" + std::string(member) + "\" " + std::string(problem));
}

int ReadInt(const Json& value, std::string_view member) {
    if (!value.is_number_integer()) Unreadable(member, "is not an integer");
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                          : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!fits) Unreadable(member, "is out of range");
    return value.get<int>();
}

std::int64_t ReadInt64(const Json& value, std::string_view member) {
    if (!value.is_number_integer()) Unreadable(member, "is not an integer");
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        Unreadable(member, "is out of range");
    }
    return value.get<std::int64_t>();
}

bool ReadBool(const Json& value, std::string_view member) {
    if (!value.is_boolean()) Unreadable(member, "is not true or false");
    return value.get<bool>();
}

InventoryType ReadInventoryType(const Json& value) {
    const int number = ReadInt(value, "InventoryTypes");
    for (InventoryType type : kInventoryTypes) {
        if (static_cast<int>(type) == number) return type;
    }
    Unreadable("InventoryTypes", "holds " + std::to_string(number) + ", which is no kind of goods");
}

}  // namespace

GameModel::GameModel(engine::PrefsStore& store) : _store(&store) {}

std::shared_ptr<GameModel> GameModel::Load(engine::PrefsStore& store, const GameConfig& config) {
    auto model = std::make_shared<GameModel>(store);
    const std::string text = store.GetString(keys::kModel);
    if (!text.empty()) {
        try {
            model->ReadJsonText(text);
            model->CheckRecord(config);
            return model;
        } catch (const std::exception& error) {
            // The new game below overwrites "model" with its first save; keep what the player had.
            store.SetString(keys::kModelUnreadable, text);
            store.Save();
            core::Log::Exception(error);
            core::Log::Error("The saved game cannot be read; it is kept under \"" +
                             std::string(keys::kModelUnreadable) + "\" and a new game starts");
            // Save the new game at once, so the next load reads it instead of meeting the
            // unreadable text again (and copying it over the kept one).
            model = std::make_shared<GameModel>(store);
            model->Prepare(config);
            model->Save();
            return model;
        }
    }
    model = std::make_shared<GameModel>(store);
    model->Prepare(config);
    return model;
}

void GameModel::CheckRecord(const GameConfig& config) {
    auto correct = [](std::string_view member, const std::string& found, const std::string& used) {
        core::Log::Warning("Saved game member \"" + std::string(member) + "\" = " + found +
                           " is out of range; using " + used);
    };
    if (!config.PlayersMap.empty() && !config.PlayersMap.contains(Player)) {
        const int first = config.PlayersMap.begin()->first;
        correct("Player", std::to_string(Player), std::to_string(first) + " (no such character)");
        Player = first;
    }
    if (Cash < 0) {
        correct("Cash", std::to_string(Cash), "0");
        Cash = 0;
    }
}

void GameModel::Save() {
    _store->SetString(keys::kModel, ToJsonText());
    _store->Save();
}

void GameModel::Remove() {
    _store->DeleteKey(keys::kModel);
    _store->Save();
}

void GameModel::Prepare(const GameConfig& config) {
    Cash = config.DefaultCash;
    Hotel = config.DefaultHotel;
    IsNoAds = false;
    JoystickVisibility = false;
    Sound = true;
    Music = true;
}

std::string GameModel::GenerateEntityID(int hotel, EntityType type, int number) {
    return "Hotel" + std::to_string(hotel) + std::string(EntityTypeName(type)) + std::to_string(number);
}

std::string GameModel::ToJsonText() const {
    Json inventory = Json::array();
    for (InventoryType type : InventoryTypes) inventory.push_back(static_cast<int>(type));
    Json record = Json::object();
    record["Player"] = Player;
    record["Cash"] = Cash;
    record["Hotel"] = Hotel;
    record["IsNoAds"] = IsNoAds;
    record["InventoryTypes"] = std::move(inventory);
    record["JoystickVisibility"] = JoystickVisibility;
    record["Sound"] = Sound;
    record["Music"] = Music;
    return engine::ToJsonText(record);
}

void GameModel::ReadJsonText(std::string_view text) {
    const Json record = engine::ParseJson(text);
    if (!record.is_object()) throw std::invalid_argument("saved game is not a JSON object");

    int player = Player;
    std::int64_t cash = Cash;
    int hotel = Hotel;
    bool isNoAds = IsNoAds;
    std::vector<InventoryType> inventoryTypes = InventoryTypes;
    bool joystickVisibility = JoystickVisibility;
    bool sound = Sound;
    bool music = Music;
    // Members this version does not know are ignored, so an older game can read a newer record.
    if (auto it = record.find("Player"); it != record.end()) player = ReadInt(*it, "Player");
    if (auto it = record.find("Cash"); it != record.end()) cash = ReadInt64(*it, "Cash");
    if (auto it = record.find("Hotel"); it != record.end()) hotel = ReadInt(*it, "Hotel");
    if (auto it = record.find("IsNoAds"); it != record.end()) isNoAds = ReadBool(*it, "IsNoAds");
    if (auto it = record.find("InventoryTypes"); it != record.end()) {
        if (!it->is_array()) Unreadable("InventoryTypes", "is not a list");
        inventoryTypes.clear();
        for (const Json& value : *it) inventoryTypes.push_back(ReadInventoryType(value));
    }
    if (auto it = record.find("JoystickVisibility"); it != record.end()) {
        joystickVisibility = ReadBool(*it, "JoystickVisibility");
    }
    if (auto it = record.find("Sound"); it != record.end()) sound = ReadBool(*it, "Sound");
    if (auto it = record.find("Music"); it != record.end()) music = ReadBool(*it, "Music");

    Player = player;
    Cash = cash;
    Hotel = hotel;
    IsNoAds = isNoAds;
    InventoryTypes = std::move(inventoryTypes);
    JoystickVisibility = joystickVisibility;
    Sound = sound;
    Music = music;
}

void GameModel::WarnOnce(const std::string& key, const std::string& message) const {
    if (!_warned.insert(key).second) return;
    core::Log::Warning(message);
}

int GameModel::LoadChecked(const std::string& key, int defaultValue, int min, int max) const {
    if (!_store->HasKey(key)) return defaultValue;
    const int value = _store->GetInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    const int used = value < min ? min : max;
    WarnOnce(key, "Saved value \"" + key + "\" = " + std::to_string(value) + " is outside " +
                      std::to_string(min) + "…" + std::to_string(max) + "; using " + std::to_string(used));
    return used;
}

bool GameModel::LoadVibration() const {
    return LoadChecked(std::string(keys::kVibration), 1, 0, 1) == 1;
}

void GameModel::SaveVibration(bool on) {
    SetInt(std::string(keys::kVibration), on ? 1 : 0);
}

void GameModel::SetInt(const std::string& key, int value) {
    _store->SetInt(key, value);
    _store->Save();
}

std::string GameModel::HotelKey(std::string_view prefix) const {
    return Join(prefix, std::to_string(Hotel));
}

void GameModel::SetLevelTable(int maxLevels, std::function<int(int lvl)> totalAt) {
    _maxLevels = std::max(maxLevels, 1);
    _levelTotal = std::move(totalAt);
}

int GameModel::LoadLvl() const {
    if (_maxLevels == 0) return _store->GetInt(HotelKey(keys::kHotelLvl), 1);
    return LoadChecked(HotelKey(keys::kHotelLvl), 1, 1, _maxLevels);
}

void GameModel::SaveLvl(int lvl) {
    SetInt(HotelKey(keys::kHotelLvl), lvl);
}

int GameModel::LoadProgress() const {
    if (_maxLevels == 0) return _store->GetInt(HotelKey(keys::kHotelProgress), 0);
    // At the last level purchases still earn points, so only the levels below it cap the progress.
    const int lvl = LoadLvl();
    return LoadChecked(HotelKey(keys::kHotelProgress), 0, 0, lvl < _maxLevels ? _levelTotal(lvl) : INT_MAX);
}

void GameModel::SaveProgress(int progress) {
    SetInt(HotelKey(keys::kHotelProgress), progress);
}

int GameModel::LoadPendingProgress() const {
    return LoadChecked(HotelKey(keys::kPendingProgress), 0, 0, INT_MAX);
}

void GameModel::SavePendingProgress(int points) {
    const std::string key = HotelKey(keys::kPendingProgress);
    if (points > 0) {
        SetInt(key, points);
    } else if (_store->HasKey(key)) {
        DeleteKey(key);
    }
}

int GameModel::LoadPendingLevelReward() const {
    return LoadChecked(std::string(keys::kPendingLevelReward), 0, 0, INT_MAX);
}

void GameModel::SavePendingLevelReward(int cash) {
    const std::string key(keys::kPendingLevelReward);
    if (cash > 0) {
        SetInt(key, cash);
    } else if (_store->HasKey(key)) {
        DeleteKey(key);
    }
}

bool GameModel::LoadPlaceIsPurchased(std::string_view id) const {
    // Every hotel starts with its first area and its first room.
    if (id == GenerateEntityID(Hotel, EntityType::Area, 1) ||
        id == GenerateEntityID(Hotel, EntityType::Room, 0)) {
        return true;
    }
    return LoadChecked(Join(keys::kIsPurchased, id), 0, 0, 1) == 1;
}

void GameModel::SavePlaceIsPurchased(std::string_view id) {
    SetInt(Join(keys::kIsPurchased, id), 1);
}

int GameModel::LoadPlaceLvl(std::string_view id, int lvlCount) const {
    return LoadChecked(Join(keys::kLvl, id), 0, 0, std::max(lvlCount, 1) - 1);
}

void GameModel::SavePlaceLvl(std::string_view id, int lvl) {
    SetInt(Join(keys::kLvl, id), lvl);
}

std::int64_t GameModel::LoadPlaceCash(std::string_view id) const {
    const std::string key = Join(keys::kCash, id);
    const std::string text = _store->GetString(key, "0");
    std::int64_t cash = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cash);
    if (error != std::errc() || end != text.data() + text.size()) {
        core::Log::Warning("Stored cash \"" + text + "\" under \"" + key +
                           "\" is not a whole number; reading 0");
        return 0;
    }
    if (cash < 0) {
        WarnOnce(key, "Saved value \"" + key + "\" = " + text + " is below 0; using 0");
        return 0;
    }
    return cash;
}

void GameModel::SavePlaceCash(std::string_view id, std::int64_t cash) {
    _store->SetString(Join(keys::kCash, id), std::to_string(cash));
    _store->Save();
}

bool GameModel::LoadPlaceIsUsed(std::string_view id) const {
    return LoadChecked(Join(keys::kIsUsed, id), 0, 0, 1) == 1;
}

void GameModel::SavePlaceIsUsed(std::string_view id, bool isUsed) {
    SetInt(Join(keys::kIsUsed, id), isUsed ? 1 : 0);
}

int GameModel::LoadPlaceVisualIndex(std::string_view id) const {
    return LoadChecked(Join(keys::kVisualIndex, id), 0, 0, INT_MAX);
}

void GameModel::SavePlaceVisualIndex(std::string_view id, int visualIndex) {
    SetInt(Join(keys::kVisualIndex, id), visualIndex);
}

int GameModel::LoadOwed(const std::string& key, int configuredPrice) const {
    if (!_store->HasKey(key)) return configuredPrice;
    const int owed = _store->GetInt(key, configuredPrice);
    // Completion deletes the key, so a stored 0 or less, or more than the price (the configuration
    // made it cheaper since), cannot be a payment in progress of this price.
    if (owed <= 0 || owed > configuredPrice) return configuredPrice;
    return owed;
}

void GameModel::DeleteKey(const std::string& key) {
    _store->DeleteKey(key);
    _store->Save();
}

int GameModel::LoadPlacePricePurchase(std::string_view id, int configuredPrice) const {
    return LoadOwed(Join(keys::kPricePurchase, id), configuredPrice);
}

void GameModel::SavePlacePricePurchase(std::string_view id, int price) {
    SetInt(Join(keys::kPricePurchase, id), price);
}

void GameModel::DeletePlacePricePurchase(std::string_view id) {
    DeleteKey(Join(keys::kPricePurchase, id));
}

int GameModel::LoadPlacePriceUpdate(std::string_view id, int configuredPrice) const {
    return LoadOwed(Join(keys::kPriceUpdate, id), configuredPrice);
}

void GameModel::SavePlacePriceUpdate(std::string_view id, int price) {
    SetInt(Join(keys::kPriceUpdate, id), price);
}

void GameModel::DeletePlacePriceUpdate(std::string_view id) {
    DeleteKey(Join(keys::kPriceUpdate, id));
}

int GameModel::LoadVisitsCount(std::string_view id) const {
    return LoadChecked(Join(keys::kVisitsCount, id), 0, 0, INT_MAX);
}

void GameModel::SaveVisitsCount(std::string_view id, int numberOfVisits) {
    SetInt(Join(keys::kVisitsCount, id), numberOfVisits);
}

int GameModel::LoadWatchAdsTimes() const {
    return LoadChecked(std::string(keys::kWatchAdsTimes), 0, 0, INT_MAX);
}

void GameModel::SaveWatchAdsTimes() {
    SetInt(std::string(keys::kWatchAdsTimes), core::SaturatingAdd(LoadWatchAdsTimes(), 1));
}

int GameModel::LoadLoginDays() const {
    return LoadChecked(std::string(keys::kLoginDays), 1, 1, INT_MAX);
}

void GameModel::SaveLoginDay() {
    SetInt(std::string(keys::kLoginDays), core::SaturatingAdd(LoadLoginDays(), 1));
}

void GameModel::ResetLoginDays() {
    SetInt(std::string(keys::kLoginDays), 1);
}

bool GameModel::LoadGuideDone() const {
    return _store->GetInt(keys::kGuideDone, 0) == 1;
}

void GameModel::SaveGuideDone() {
    SetInt(std::string(keys::kGuideDone), 1);
}

}  // namespace config
