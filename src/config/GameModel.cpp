/*
 * Keeps the player's saved game in a key-value store in two forms: one JSON record for the members
 * that follow the player, and separate entries for hotels, places and counters. Load reads the
 * record, repairs or replaces what cannot be used, and hands back a model, through which the other
 * methods read and write the separate entries. Those reads check a value and fall back to a usable
 * one without touching the store, while the writes save it at once. Keys of hotel-wide values are
 * built from the current Hotel, so that member must be right before they are used.
 */
#include "config/GameModel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>
#include <variant>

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

// Reports an unusable member by throwing; the reader in ReadJsonText catches it, so it costs that
// member only. Being noreturn, it lets ReadInventoryType end without a return value.
[[noreturn]] void Unreadable(std::string_view member, std::string_view problem) {
    throw std::invalid_argument("saved game member \"" + std::string(member) + "\" " + std::string(problem));
}

int ReadInt(const Json& value, std::string_view member) {
    if (!value.is_number_integer()) Unreadable(member, "is not an integer");
    // Unsigned and signed numbers are compared in their own 64-bit type before narrowing, so
    // 3000000000 is refused instead of turning into some other int.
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

// A value stored as a number reads the same whatever default is asked for.
bool IsStoredAsNumber(const engine::PrefsStore& store, std::string_view key) {
    return store.HasKey(key) && store.GetInt(key, 0) == store.GetInt(key, 1);
}

// What the player is told when part or all of the saved game had to be reset (keys of the string
// tables): one notice for each thing reset, named as the player knows it.
constexpr std::string_view kResetNotice = "save.member_reset";
constexpr std::string_view kNewGameNotice = "save.new_game";

// Maps record members to string-table keys for the notices. Sound and Music both become the
// general setting, and a name already listed is skipped, so losing both gives one notice.
std::vector<std::string> ResetNames(const std::vector<std::string>& members) {
    std::vector<std::string> names;
    for (const std::string& member : members) {
        const std::string name = member == "Player"               ? "save.member.character"
                                 : member == "Cash"               ? "save.member.cash"
                                 : member == "Hotel"              ? "save.member.hotel"
                                 : member == "IsNoAds"            ? "save.member.no_ads"
                                 : member == "InventoryTypes"     ? "save.member.carried"
                                 : member == "JoystickVisibility" ? "save.member.joystick"
                                                                  : "save.member.setting";
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace

// Keeps a pointer to the store, which must outlive the model.
GameModel::GameModel(engine::PrefsStore& store) : _store(&store) {}

// Has three outcomes: a readable record, corrected and saved again where needed; an unreadable
// one, set aside and replaced by a saved new game; or no record, which gives a new game that is
// not saved here.
std::shared_ptr<GameModel> GameModel::Load(engine::PrefsStore& store, const GameConfig& config) {
    auto model = std::make_shared<GameModel>(store);
    std::string text = store.GetString(keys::kModel);
    // A record stored as a number is no record: it is kept aside like any unreadable one.
    const bool storedAsNumber = text.empty() && IsStoredAsNumber(store, keys::kModel);
    if (storedAsNumber) text = std::to_string(store.GetInt(keys::kModel));
    if (!text.empty()) {
        try {
            // Thrown inside the try so that a numeric record takes the same path as text that does
            // not parse.
            if (storedAsNumber) throw std::invalid_argument("saved game is a number, not a JSON object");
            std::vector<std::string> reset = model->ReadJsonText(text);
            reset = model->CheckRecord(config, std::move(reset));
            // Stray bytes alone also lead here, although no member was reset; the record is then
            // rewritten as valid text and no notice is given.
            if (!reset.empty() || !engine::IsValidUtf8(text)) {
                // Keep what the player had, then save the corrected record at once, so the next load
                // reads it without the same warnings.
                store.SetString(keys::kModelUnreadable, text);
                // A record without its hotel is put in the first one, as the hotel loader would;
                // saved as 0 it would read as a bad member next time.
                if (model->Hotel == 0) model->Hotel = config.DefaultHotel;
                model->Save();
                for (const std::string& name : ResetNames(reset))
                    store.AddPlayerNotice(
                        {std::string(kResetNotice), {engine::LocalText::KeyArgument(name)}});
            }
            return model;
        } catch (const std::exception& error) {
            // The new game below overwrites "model" with its first save; keep what the player had.
            store.SetString(keys::kModelUnreadable, text);
            store.Save();
            core::Log::Exception(error);
            core::Log::Error("The saved game cannot be read; it is kept under \"" +
                             std::string(keys::kModelUnreadable) + "\" and a new game starts");
            store.AddPlayerNotice({std::string(kNewGameNotice), {}});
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

// Finishes what ReadJsonText began: gives unread cash and hotel their defaults, then fixes values
// that are not allowed. The returned list can hold Player twice, when it was unreadable and its
// starting value is no listed character either; ResetNames folds the repeat.
std::vector<std::string> GameModel::CheckRecord(const GameConfig& config, std::vector<std::string> reset) {
    auto correct = [&reset](std::string_view member, const std::string& found, const std::string& used) {
        core::Log::Warning("Saved game member \"" + std::string(member) + "\" = " + found +
                           " is out of range; using " + used);
        reset.emplace_back(member);
    };
    auto isReset = [&reset](std::string_view member) {
        return std::find(reset.begin(), reset.end(), member) != reset.end();
    };
    // A member that could not be read starts as in a new game.
    if (isReset("Cash")) Cash = config.DefaultCash;
    if (isReset("Hotel")) Hotel = config.DefaultHotel;
    if (!config.PlayersMap.empty() && !config.PlayersMap.contains(Player)) {
        const int first = config.PlayersMap.begin()->first;
        correct("Player", std::to_string(Player), std::to_string(first) + " (no such character)");
        Player = first;
    }
    if (Cash < 0) {
        correct("Cash", std::to_string(Cash), "0");
        Cash = 0;
    }
    return reset;
}

// Corrects the stored values themselves, where the single reads only correct what they return. The
// result counts changed entries, with the record as one however many of its members were reset.
// Corrections to separate entries are set in the store without a Save here.
int GameModel::CheckStoredValues(engine::PrefsStore& store, const GameConfig& config) {
    struct Range {
        std::string_view prefix;
        bool exact;  // the whole key, not a prefix
        int min;
        int max;
    };
    // No hotel's level table and no place's level count is known here, so levels and progress get
    // a lower limit only; the reads that do know them apply the upper one.
    static constexpr Range kRanges[] = {
        {keys::kHotelLvl, false, 1, INT_MAX},
        {keys::kHotelProgress, false, 0, INT_MAX},
        {keys::kIsPurchased, false, 0, 1},
        {keys::kLvl, false, 0, INT_MAX},
        {keys::kIsUsed, false, 0, 1},
        {keys::kVisualIndex, false, 0, INT_MAX},
        {keys::kVisitsCount, false, 0, INT_MAX},
        {keys::kPricePurchase, false, 1, INT_MAX},
        {keys::kPriceUpdate, false, 1, INT_MAX},
        {keys::kPendingProgress, false, 0, INT_MAX},
        {keys::kPendingLevelReward, true, 0, INT_MAX},
        {keys::kWatchAdsTimes, true, 0, INT_MAX},
        {keys::kLoginDays, true, 1, INT_MAX},
        {keys::kGuideDone, true, 0, 1},
        {keys::kTargetLoginDays, false, 0, INT_MAX},
        {keys::kTargetWatchAdsTimes, false, 0, INT_MAX},
    };
    int corrected = 0;
    // Load is run for its side effect of rewriting a bad record, and comparing the text before and
    // after shows whether it did. Without a record it saves nothing, so nothing is counted.
    const std::string before = store.GetString(keys::kModel);
    Load(store, config);
    if (store.GetString(keys::kModel) != before) ++corrected;
    for (const auto& [key, value] : store.Entries()) {
        if (key.rfind(keys::kCash, 0) == 0 && std::holds_alternative<std::string>(value)) {
            GameModel reader(store);
            const std::int64_t cash = reader.LoadPlaceCash(key.substr(keys::kCash.size()));
            // Compares the text, not the value, so an odd spelling is rewritten too: "007" becomes
            // "7", while "-5" and "12x" become "0".
            if (std::to_string(cash) != std::get<std::string>(value)) {
                store.SetString(key, std::to_string(cash));
                ++corrected;
            }
            continue;
        }
        const Range* range = nullptr;
        for (const Range& candidate : kRanges) {
            // For a prefix rule something has to follow the prefix. An exact rule needs the whole
            // key, so the guide entry of a later hotel, which has the hotel number behind it, is
            // not covered by the guide rule.
            const bool matches =
                candidate.exact ? key == candidate.prefix
                                : key.size() > candidate.prefix.size() && key.rfind(candidate.prefix, 0) == 0;
            if (matches) {
                range = &candidate;
                break;
            }
        }
        if (range == nullptr) continue;
        if (!std::holds_alternative<int>(value)) {
            core::Log::Warning("Saved value \"" + key + "\" = \"" + std::get<std::string>(value) +
                               "\" is not a whole number; it is removed");
            store.DeleteKey(key);
            ++corrected;
            continue;
        }
        const int number = std::get<int>(value);
        if (number >= range->min && number <= range->max) continue;
        // Moves to the nearer limit: 0 login days become 1, and a used flag of 7 becomes 1.
        const int used = number < range->min ? range->min : range->max;
        core::Log::Warning("Saved value \"" + key + "\" = " + std::to_string(number) + " is outside " +
                           std::to_string(range->min) + "…" + std::to_string(range->max) + "; using " +
                           std::to_string(used));
        store.SetInt(key, used);
        ++corrected;
    }
    return corrected;
}

void GameModel::Save() {
    _store->SetString(keys::kModel, ToJsonText());
    _store->Save();
}

// Drops the record alone. Hotel, place and login entries stay in the store, as does a copy set
// aside as unreadable.
void GameModel::Remove() {
    _store->DeleteKey(keys::kModel);
    _store->Save();
}

// Does not touch Player or InventoryTypes, so it makes a new game only of a newly constructed
// model.
void GameModel::Prepare(const GameConfig& config) {
    Cash = config.DefaultCash;
    Hotel = config.DefaultHotel;
    IsNoAds = false;
    JoystickVisibility = false;
    Sound = true;
    Music = true;
}

// Hotel 2, a room and number 3 give "Hotel2Room3". Keys of saved places end in this text, so
// another format would no longer find what players have stored.
std::string GameModel::GenerateEntityID(int hotel, EntityType type, int number) {
    return "Hotel" + std::to_string(hotel) + std::string(EntityTypeName(type)) + std::to_string(number);
}

// The member names must match those in ReadJsonText, which passes over a missing one silently.
// Goods are stored by their enum numbers, so renumbering the enum would change what old records
// mean.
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

// Fills this object from the record and returns the names of members that were present but
// unusable. Throws when the text as a whole is not a JSON object, which Load treats as an
// unreadable game.
std::vector<std::string> GameModel::ReadJsonText(std::string_view text) {
    // Stray bytes (a damaged disk block) can only sit in a member's name or text, never in a value
    // this record holds; replaced, they cost that member alone instead of the whole record.
    const bool validText = engine::IsValidUtf8(text);
    if (!validText) core::Log::Warning("The saved game holds bytes that are not text; they are ignored");
    const Json record = engine::ParseJson(validText ? std::string(text) : engine::WithValidUtf8(text));
    if (!record.is_object()) throw std::invalid_argument("saved game is not a JSON object");

    // Each member on its own: one that does not read keeps this object's value, with a warning naming
    // it, and costs none of the others.
    std::vector<std::string> reset;
    auto read = [&](const char* member, auto&& apply) {
        auto it = record.find(member);
        // An absent member keeps its current value and does not count as reset.
        if (it == record.end()) return;
        try {
            apply(*it);
        } catch (const std::exception& error) {
            core::Log::Warning(std::string(error.what()) + "; it is reset");
            reset.emplace_back(member);
        }
    };
    // Members this version does not know are ignored, so an older game can read a newer record.
    read("Player", [&](const Json& value) { Player = ReadInt(value, "Player"); });
    read("Cash", [&](const Json& value) { Cash = ReadInt64(value, "Cash"); });
    read("Hotel", [&](const Json& value) {
        const int hotel = ReadInt(value, "Hotel");
        if (hotel < 1) Unreadable("Hotel", "= " + std::to_string(hotel) + " is no hotel");
        Hotel = hotel;
    });
    read("IsNoAds", [&](const Json& value) { IsNoAds = ReadBool(value, "IsNoAds"); });
    read("InventoryTypes", [&](const Json& value) {
        if (!value.is_array()) Unreadable("InventoryTypes", "is not a list");
        // Gathered apart and moved in at the end, so one unknown kind rejects the whole list
        // instead of leaving half of it.
        std::vector<InventoryType> types;
        for (const Json& item : value) types.push_back(ReadInventoryType(item));
        InventoryTypes = std::move(types);
    });
    read("JoystickVisibility",
         [&](const Json& value) { JoystickVisibility = ReadBool(value, "JoystickVisibility"); });
    read("Sound", [&](const Json& value) { Sound = ReadBool(value, "Sound"); });
    read("Music", [&](const Json& value) { Music = ReadBool(value, "Music"); });
    return reset;
}

// The set of warned keys belongs to this model, so a bad value that is read again and again is
// logged once, and a new model logs it anew.
void GameModel::WarnOnce(const std::string& key, const std::string& message) const {
    if (!_warned.insert(key).second) return;
    core::Log::Warning(message);
}

// A missing key or a text gives the default, and a number outside min to max gives the nearer
// limit. The default itself is not checked against the range, so callers must pass one that lies
// inside it.
int GameModel::LoadChecked(const std::string& key, int defaultValue, int min, int max) const {
    if (!_store->HasKey(key)) return defaultValue;
    if (!IsStoredAsNumber(*_store, key)) {
        WarnOnce(key, "Saved value \"" + key + "\" = \"" + _store->GetString(key) +
                          "\" is not a whole number; using " + std::to_string(defaultValue));
        return defaultValue;
    }
    const int value = _store->GetInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    const int used = value < min ? min : max;
    WarnOnce(key, "Saved value \"" + key + "\" = " + std::to_string(value) + " is outside " +
                      std::to_string(min) + "…" + std::to_string(max) + "; using " + std::to_string(used));
    return used;
}

// Vibration is on until it is switched off, as the default is 1. A stored 5 is pulled to 1 and
// counts as on.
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

// A _maxLevels of 0 means that no table is known, and level and progress are then read without
// limits; raising the count to at least 1 keeps a set table from looking like that. The function
// is kept and called on later reads, so whatever it refers to must live as long.
void GameModel::SetLevelTable(int maxLevels, std::function<int(int lvl)> totalAt) {
    _maxLevels = std::max(maxLevels, 1);
    _levelTotal = std::move(totalAt);
}

int GameModel::LoadLvl() const {
    if (_maxLevels == 0) return LoadChecked(HotelKey(keys::kHotelLvl), 1, INT_MIN, INT_MAX);
    return LoadChecked(HotelKey(keys::kHotelLvl), 1, 1, _maxLevels);
}

void GameModel::SaveLvl(int lvl) {
    SetInt(HotelKey(keys::kHotelLvl), lvl);
}

int GameModel::LoadProgress() const {
    if (_maxLevels == 0) return LoadChecked(HotelKey(keys::kHotelProgress), 0, INT_MIN, INT_MAX);
    // At the last level purchases still earn points, so only the levels below it cap the progress.
    const int lvl = LoadLvl();
    // If the total for level 2 is 300, a stored 450 reads as 300 while the hotel is at level 2.
    return LoadChecked(HotelKey(keys::kHotelProgress), 0, 0, lvl < _maxLevels ? _levelTotal(lvl) : INT_MAX);
}

void GameModel::SaveProgress(int progress) {
    SetInt(HotelKey(keys::kHotelProgress), progress);
}

int GameModel::LoadPendingProgress() const {
    // More than the whole hotel gives cannot have been in flight.
    const int hotelTotal = _maxLevels == 0 ? INT_MAX : std::max(_levelTotal(_maxLevels), 0);
    return LoadChecked(HotelKey(keys::kPendingProgress), 0, 0, hotelTotal);
}

// The entry exists only while points are outstanding: 0 or less removes it, and if none is stored
// the store is not touched.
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

// The free places are matched against the current Hotel: in hotel 2, "Hotel2Area1" and
// "Hotel2Room0" count as bought without an entry, while the same places of hotel 1 depend on what
// is stored.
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

// Levels count from 0, so with 3 of them a stored 5 reads as 2. A count of 0 or less is taken as
// 1, which leaves 0 as the sole level.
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
    // from_chars stops at the first character that does not fit, so the end has to be checked as
    // well: "12x" parses as 12 but is read as 0. Empty text and a number beyond 64 bits fail
    // through the error code.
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

// The number of visuals is not known here, so an index past the last one is returned as stored.
int GameModel::LoadPlaceVisualIndex(std::string_view id) const {
    return LoadChecked(Join(keys::kVisualIndex, id), 0, 0, INT_MAX);
}

void GameModel::SavePlaceVisualIndex(std::string_view id, int visualIndex) {
    SetInt(Join(keys::kVisualIndex, id), visualIndex);
}

// Gives what is still to be paid. With a price of 500, a stored 200 gives 200, while a stored 600,
// a stored 0 or no entry gives 500.
int GameModel::LoadOwed(const std::string& key, int configuredPrice) const {
    if (!_store->HasKey(key)) return configuredPrice;
    if (!IsStoredAsNumber(*_store, key)) {
        WarnOnce(key, "Saved value \"" + key + "\" is not a whole number; the whole price is owed");
        return configuredPrice;
    }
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

// With the entry gone the full price is read again, so the purchase itself has to be recorded
// through SavePlaceIsPurchased.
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

// Counts up from the checked value, so a damaged count is replaced by a usable one here, and the
// sum stays at INT_MAX instead of overflowing.
void GameModel::SaveWatchAdsTimes() {
    SetInt(std::string(keys::kWatchAdsTimes), core::SaturatingAdd(LoadWatchAdsTimes(), 1));
}

int GameModel::LoadLoginDays() const {
    return LoadChecked(std::string(keys::kLoginDays), 1, 1, INT_MAX);
}

// With nothing stored the count reads as 1, so the first call writes 2; the first day of a streak
// is written by ResetLoginDays.
void GameModel::SaveLoginDay() {
    SetInt(std::string(keys::kLoginDays), core::SaturatingAdd(LoadLoginDays(), 1));
}

void GameModel::ResetLoginDays() {
    SetInt(std::string(keys::kLoginDays), 1);
}

// Hotel 1 uses the bare key, hotel 3 the key with 3 behind it, so each later hotel remembers its
// own guide.
std::string GameModel::GuideDoneKey() const {
    // The first hotel's key is older than the later hotels' guides.
    return Hotel <= 1 ? std::string(keys::kGuideDone) : std::string(keys::kGuideDone) + std::to_string(Hotel);
}

bool GameModel::LoadGuideDone() const {
    return LoadChecked(GuideDoneKey(), 0, 0, 1) == 1;
}

void GameModel::SaveGuideDone() {
    SetInt(GuideDoneKey(), 1);
}

}  // namespace config
