/*
 * Keeps running totals in the preference store, with no copy in memory: each change reads the
 * saved value, adds to it and writes it back. Guests, cash and seconds share AddCount, which stops
 * at the 64-bit maximum instead of wrapping. Finished hotels use an int total plus one flag per
 * hotel, and a further flag records the celebration.
 */
#include "config/PlayStats.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/HotelRenovation.h"
#include "config/SaveKeys.h"
#include "core/Saturating.h"
#include "engine/prefs/PrefsStore.h"

namespace config {
namespace {

// 64-bit counters are decimal text, as the places' cash is; unreadable text counts from 0.
std::int64_t LoadCount(const engine::PrefsStore& store, std::string_view key) {
    const std::string text = store.GetString(key, "0");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with trailing characters, a number out of range and a negative one all count as
    // unreadable.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return 0;
    return value;
}

void AddCount(engine::PrefsStore& store, std::string_view key, std::int64_t amount) {
    // Zero and negative amounts return before any write or save, so a counter can't go down.
    if (amount <= 0) return;
    store.SetString(key, std::to_string(core::SaturatingAdd<std::int64_t>(LoadCount(store, key), amount)));
    store.Save();
}

}  // namespace

PlayStats PlayStats::Load(const engine::PrefsStore& store) {
    PlayStats stats;
    stats.HotelsFinished = std::max(0, store.GetInt(keys::kHotelsFinished, 0));
    stats.GuestsServed = LoadCount(store, keys::kGuestsServed);
    stats.CashEarned = LoadCount(store, keys::kCashEarned);
    stats.SecondsPlayed = LoadCount(store, keys::kTimePlayed);
    return stats;
}

void PlayStats::AddGuest(engine::PrefsStore& store) {
    AddCount(store, keys::kGuestsServed, 1);
}

void PlayStats::AddCash(engine::PrefsStore& store, std::int64_t amount) {
    AddCount(store, keys::kCashEarned, amount);
}

void PlayStats::AddSeconds(engine::PrefsStore& store, std::int64_t seconds) {
    AddCount(store, keys::kTimePlayed, seconds);
}

bool PlayStats::MarkHotelFinished(engine::PrefsStore& store, int hotel) {
    const std::string key = HotelKeyOf(keys::kHotelFinished, hotel);
    // The flag is what prevents double counting: while it stays 1, repeated calls change nothing
    // and return false.
    if (store.GetInt(key, 0) == 1) return false;
    store.SetInt(key, 1);
    // A negative saved total is taken as 0 before adding, so -3 becomes 1 and 4 becomes 5. Flag
    // and total are both set before the one Save.
    store.SetInt(keys::kHotelsFinished,
                 core::SaturatingAdd(std::max(0, store.GetInt(keys::kHotelsFinished, 0)), 1));
    store.Save();
    return true;
}

bool PlayStats::CelebrationShown(const engine::PrefsStore& store) {
    return store.GetInt(keys::kCelebrationShown, 0) == 1;
}

void PlayStats::SaveCelebrationShown(engine::PrefsStore& store) {
    store.SetInt(keys::kCelebrationShown, 1);
    store.Save();
}

}  // namespace config
