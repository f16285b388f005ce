/*
 * Decides whether a hotel can start over and does it by editing its saved keys. RenovateHotel asks
 * CanRenovate, gathers the hotel's place keys and its hotel-wide keys, deletes them, raises the
 * star count and saves once at the end. The pending key is a separate note of a requested
 * renovation, which a completed one clears.
 */
#include "config/HotelRenovation.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "config/EntityType.h"
#include "config/GameModel.h"
#include "config/SaveKeys.h"
#include "engine/prefs/PrefsStore.h"

namespace config {

std::string HotelKeyOf(std::string_view prefix, int hotel) {
    return std::string(prefix) + std::to_string(hotel);
}

int LoadHotelStars(const engine::PrefsStore& store, int hotel, int maxStars) {
    // std::clamp needs its upper bound not below the lower one, hence the max for a negative
    // maxStars.
    return std::clamp(store.GetInt(HotelKeyOf(keys::kHotelStars, hotel), 0), 0, std::max(0, maxStars));
}

bool IsHotelFinished(const engine::PrefsStore& store, int hotel) {
    if (store.GetInt(HotelKeyOf(keys::kHotelFinished, hotel), 0) == 1) return true;
    // The elevator is numbered one above its hotel: hotel 1 has elevator 2.
    const std::string elevator = GameModel::GenerateEntityID(hotel, EntityType::Elevator, hotel + 1);
    return store.GetInt(std::string(keys::kIsPurchased) + elevator, 0) == 1;
}

bool CanRenovate(const engine::PrefsStore& store, int hotel, int maxStars) {
    return hotel >= 1 && IsHotelFinished(store, hotel) && LoadHotelStars(store, hotel, maxStars) < maxStars;
}

// For hotel 2, "LvlHotel2Room3" matches: "Lvl" is all letters and "R" follows the id. An
// occurrence that fails does not end the search, as a later one may fit.
bool IsPlaceKeyOf(std::string_view key, int hotel) {
    const std::string id = "Hotel" + std::to_string(hotel);
    for (size_t at = key.find(id); at != std::string_view::npos; at = key.find(id, at + 1)) {
        const size_t after = at + id.size();
        // "Hotel1" must not match "Hotel12…", and the id goes on with its kind's name.
        if (at == 0 || after >= key.size() || !std::isupper(static_cast<unsigned char>(key[after]))) continue;
        const std::string_view prefix = key.substr(0, at);
        if (std::all_of(prefix.begin(), prefix.end(),
                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            return true;
    }
    return false;
}

bool RenovateHotel(engine::PrefsStore& store, int hotel, int maxStars) {
    if (!CanRenovate(store, hotel, maxStars)) return false;
    const int stars = LoadHotelStars(store, hotel, maxStars);
    std::vector<std::string> doomed;
    // Keys are gathered first and deleted after the loop, so the store does not change while its
    // entries are walked.
    for (const auto& [key, value] : store.Entries()) {
        (void)value;
        if (IsPlaceKeyOf(key, hotel)) doomed.push_back(key);
    }
    // These end in the hotel's index instead of a place id, so they are listed by hand. Without
    // the finished key gone, the hotel would still count as finished.
    for (std::string_view prefix :
         {keys::kHotelLvl, keys::kHotelProgress, keys::kPendingProgress, keys::kHotelFinished})
        doomed.push_back(HotelKeyOf(prefix, hotel));
    for (const std::string& key : doomed) store.DeleteKey(key);
    store.SetInt(HotelKeyOf(keys::kHotelStars, hotel), stars + 1);
    store.DeleteKey(keys::kRenovationPending);
    store.Save();
    return true;
}

int LoadPendingRenovation(const engine::PrefsStore& store) {
    // A missing or negative value reads as 0, meaning nothing is pending.
    return std::max(0, store.GetInt(keys::kRenovationPending, 0));
}

void SavePendingRenovation(engine::PrefsStore& store, int hotel) {
    store.SetInt(keys::kRenovationPending, hotel);
    store.Save();
}

}  // namespace config
