#pragma once

#include <cstdint>

namespace engine {
class PrefsStore;
}

namespace config {

// The figures of the whole chain, counted as play goes and kept in the saved state: shown when the
// last hotel is finished. Each Add writes its key and asks for a commit.
struct PlayStats {
    int HotelsFinished = 0;         // times a hotel reached its last level (again after a renovation)
    std::int64_t GuestsServed = 0;  // guests checked in, in every hotel
    std::int64_t CashEarned = 0;    // cash collected from piles, in every hotel
    std::int64_t SecondsPlayed = 0;

    static PlayStats Load(const engine::PrefsStore& store);
    static void AddGuest(engine::PrefsStore& store);
    static void AddCash(engine::PrefsStore& store, std::int64_t amount);
    static void AddSeconds(engine::PrefsStore& store, std::int64_t seconds);
    // Marks the hotel finished; counts it (and returns true) only when it was not already.
    static bool MarkHotelFinished(engine::PrefsStore& store, int hotel);

    static bool CelebrationShown(const engine::PrefsStore& store);
    static void SaveCelebrationShown(engine::PrefsStore& store);
};

}  // namespace config
