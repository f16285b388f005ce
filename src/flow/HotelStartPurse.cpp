/*
 * Adds a hotel's start purse to the model's cash at most once per hotel, recording the decision in
 * the store under a key built from the hotel.
 */
#include "flow/HotelStartPurse.h"

#include <string>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/HotelRenovation.h"
#include "config/SaveKeys.h"
#include "core/Saturating.h"
#include "engine/prefs/PrefsStore.h"

namespace game {

int GiveStartPurse(const config::GameConfig& config, config::GameModel& model) {
    engine::PrefsStore& store = model.Store();
    const std::string key = config::HotelKeyOf(config::keys::kHotelStarted, model.Hotel);
    if (store.GetInt(key, 0) == 1) return 0;
    // Set even when nothing is given, so a hotel refused now is not considered again on a later
    // entry.
    store.SetInt(key, 1);
    int purse = 0;
    const auto hotel = config.HotelConfigMap.find(model.Hotel);
    // A new game's purse is its DefaultCash.
    const bool newGameHotel = model.Hotel == config.DefaultHotel;
    if (hotel != config.HotelConfigMap.end() && !newGameHotel && model.LoadLvl() <= 1 &&
        model.LoadProgress() == 0)
        purse = hotel->second.StartPurse;
    // Saturating, so a balance near the 64-bit maximum stops there instead of wrapping to a
    // negative one.
    if (purse > 0) model.Cash = core::SaturatingAdd<std::int64_t>(model.Cash, purse);
    // The flag and the cash in one commit.
    model.Save();
    if (purse > 0) model.SetChanged();
    return purse;
}

}  // namespace game
