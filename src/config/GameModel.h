#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/EntityType.h"
#include "config/GameConfig.h"
#include "config/InventoryType.h"
#include "core/Observable.h"
#include "core/Saturating.h"
#include "engine/prefs/PrefsStore.h"

namespace config {

// The player-wide saved state, kept as one JSON record under "model", and the access to the
// per-hotel and per-place keys of the same store. Every write goes to the store and flushes it.
// Per-hotel and per-place keys are built with the model's current Hotel.
class GameModel final : public core::Observable {
public:
    // A record with the constructed values (0, false, an empty list; sound and music on), not those
    // of a new game.
    explicit GameModel(engine::PrefsStore& store);

    // The saved record, or a new game when there is none. An unreadable record is first kept
    // under "model.unreadable" and logged, then replaced by a new game. Each call gives a new object.
    static std::shared_ptr<GameModel> Load(engine::PrefsStore& store, const GameConfig& config);

    void Save();
    void Remove();
    // The values of a new game: DefaultCash, DefaultHotel, adverts on, joystick hidden, sound and
    // music on.
    void Prepare(const GameConfig& config);

    // "Hotel" + hotel + the type's name + number, e.g. "Hotel1Room0".
    static std::string GenerateEntityID(int hotel, EntityType type, int number);

    // The record as stored: eight members in order, no white space.
    std::string ToJsonText() const;
    // Sets the members present in `text`; the others keep their values. A member of the wrong type or
    // out of range keeps its value too, with a warning naming it; the names of those are returned.
    // Throws std::invalid_argument when the text is not a JSON object; the model is then unchanged.
    std::vector<std::string> ReadJsonText(std::string_view text);
    // Gives the `reset` members (unreadable ones) their new-game values and corrects members outside
    // their range (a character that is not configured, negative cash), with a warning
    // naming each. Returns `reset` with the corrected members added.
    std::vector<std::string> CheckRecord(const GameConfig& config, std::vector<std::string> reset = {});

    // The current hotel's level table: levels 1…maxLevels, and the progress total of each level.
    // Once set, the hotel's level and progress are read within it.
    void SetLevelTable(int maxLevels, std::function<int(int lvl)> totalAt);
    int LoadLvl() const;
    void SaveLvl(int lvl);
    int LoadProgress() const;
    void SaveProgress(int progress);
    // Progress points of the current hotel granted (a purchase, an upgrade) but still flying to the
    // bar; they land one by one, and whatever a stop left in flight lands at the next visit. Once the
    // level table is set, never more than the hotel's whole progress.
    int LoadPendingProgress() const;
    void SavePendingProgress(int points);
    // The vibration switch of the settings (on until the player turns it off).
    bool LoadVibration() const;
    void SaveVibration(bool on);
    // Level-up cash earned but not yet paid (the level-up screen was open); paid at the next start.
    int LoadPendingLevelReward() const;
    void SavePendingLevelReward(int cash);
    // Area 1 and room 0 of the current hotel count as bought without a stored value.
    bool LoadPlaceIsPurchased(std::string_view id) const;
    void SavePlaceIsPurchased(std::string_view id);
    // Saved values are read into their range: one outside it is used as the nearest value inside,
    // with a warning naming the key and both values (the store keeps what it holds until the game
    // writes the key again). `lvlCount` is the length of the place's level table.
    int LoadPlaceLvl(std::string_view id, int lvlCount = kUnknownCount) const;
    void SavePlaceLvl(std::string_view id, int lvl);
    // A stored value that is not a decimal number reads as 0, with a warning.
    std::int64_t LoadPlaceCash(std::string_view id) const;
    void SavePlaceCash(std::string_view id, std::int64_t cash);
    bool LoadPlaceIsUsed(std::string_view id) const;
    void SavePlaceIsUsed(std::string_view id, bool isUsed);
    int LoadPlaceVisualIndex(std::string_view id) const;
    void SavePlaceVisualIndex(std::string_view id, int visualIndex);
    // What is still owed on an unfinished purchase or upgrade of a place, so that cash paid towards
    // it survives leaving the hotel. Without a stored value (or with one that is not between 1 and
    // the configured price) the configured price is owed.
    int LoadPlacePricePurchase(std::string_view id, int configuredPrice) const;
    void SavePlacePricePurchase(std::string_view id, int price);
    void DeletePlacePricePurchase(std::string_view id);
    int LoadPlacePriceUpdate(std::string_view id, int configuredPrice) const;
    void SavePlacePriceUpdate(std::string_view id, int price);
    void DeletePlacePriceUpdate(std::string_view id);
    int LoadVisitsCount(std::string_view id) const;
    void SaveVisitsCount(std::string_view id, int numberOfVisits);
    int LoadWatchAdsTimes() const;
    // Stores the read count plus 1.
    void SaveWatchAdsTimes();
    int LoadLoginDays() const;
    // Stores the read count plus 1.
    void SaveLoginDay();
    void ResetLoginDays();
    // The first-minutes guide of the current hotel is over for good once this is set.
    bool LoadGuideDone() const;
    void SaveGuideDone();
    // "guide_done" in the first hotel, "guide_done" + hotel index in the others.
    std::string GuideDoneKey() const;

    engine::PrefsStore& Store() const { return *_store; }

    // Reads every saved value of `store` into its range, as the game would, and writes the corrected
    // values back (without saving): the record member by member, the per-hotel and per-place keys by
    // their kind (a value of the wrong type is removed, one out of range clamped), each with a
    // warning naming the key. Bounds that only a hotel's scene knows (its levels) wait for the visit.
    // Returns the number of values corrected.
    static int CheckStoredValues(engine::PrefsStore& store, const GameConfig& config);

    static constexpr int kUnknownCount = INT_MAX;
    // The int under `key` (or `defaultValue`), corrected into [min, max] with one warning per key.
    int LoadChecked(const std::string& key, int defaultValue, int min, int max) const;

    // The wallet's writers: both stop at the limits instead of wrapping. Neither saves.
    void Earn(std::int64_t amount) { Cash = core::SaturatingAdd<std::int64_t>(Cash, amount); }
    void Spend(std::int64_t amount) { Cash = core::SaturatingSub<std::int64_t>(Cash, amount); }

    int Player = 0;                             // index of the chosen character
    std::int64_t Cash = 0;                      // the player's cash; written through Earn and Spend
    int Hotel = 0;                              // build index of the current hotel scene
    bool IsNoAds = false;                       // interstitial adverts switched off (bought)
    std::vector<InventoryType> InventoryTypes;  // goods carried, in pick-up order
    bool JoystickVisibility = false;
    // The settings' switches; a record saved before they existed reads them as on.
    bool Sound = true;  // short effects
    bool Music = true;  // the music loop

private:
    void SetInt(const std::string& key, int value);
    int LoadOwed(const std::string& key, int configuredPrice) const;
    void DeleteKey(const std::string& key);
    std::string HotelKey(std::string_view prefix) const;

    void WarnOnce(const std::string& key, const std::string& message) const;

    engine::PrefsStore* _store;
    mutable std::set<std::string, std::less<>> _warned;
    int _maxLevels = 0;                   // 0: no table given
    std::function<int(int)> _levelTotal;  // keys whose stored value was corrected
};

}  // namespace config
