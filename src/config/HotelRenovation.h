#pragma once

#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
}

namespace config {

// A finished hotel can be renovated: its places, staff, level and progress go back to unbought
// and its star count rises by one (its money then scales with its stars, see HotelEconomy). The
// wallet, the characters, the shop and the other hotels are not touched. All of it is done on the
// hotel's saved keys, in one commit.

inline constexpr int kNoStarLimit = 1000;  // for a reader that only shows the stars there are
int LoadHotelStars(const engine::PrefsStore& store, int hotel, int maxStars);
// Its last level reached (saved when it is, cleared by a renovation) or its elevator bought,
// which only the last level sells.
bool IsHotelFinished(const engine::PrefsStore& store, int hotel);
bool CanRenovate(const engine::PrefsStore& store, int hotel, int maxStars);

// Whether `key` belongs to a place of `hotel`: a name prefix, then the place's id
// ("Hotel" + index + its kind and number), as in "LvlHotel2Room3".
bool IsPlaceKeyOf(std::string_view key, int hotel);

// Starts the hotel over with one star more (at most maxStars) and commits. Leaves the store as it
// was and returns false when the hotel cannot be renovated.
bool RenovateHotel(engine::PrefsStore& store, int hotel, int maxStars);

// A renovation asked for and not yet done: the hotel index, or 0. Asking and doing happen in one
// frame, hence one commit; a renovation found pending at start-up is done then.
int LoadPendingRenovation(const engine::PrefsStore& store);
void SavePendingRenovation(engine::PrefsStore& store, int hotel);

std::string HotelKeyOf(std::string_view prefix, int hotel);

}  // namespace config
