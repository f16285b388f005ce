/*
 * Rewrites the money figures of a hotel's cached config records for its star count.
 * ScaleHotelEconomy works out one factor for prices and one for earnings, then runs ScaleAll for
 * each record type, where overload resolution picks the matching Scale. A record carries an
 * untouched copy of itself in Unscaled, and each run starts from that copy, so repeated calls do
 * not compound. Records that are not in the cache at the time of the call keep the figures they
 * are read with.
 */
#include "config/HotelEconomy.h"

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "config/AreaConfig.h"
#include "config/ElevatorConfig.h"
#include "config/GameConfig.h"
#include "config/ReceptionConfig.h"
#include "config/RoomConfig.h"
#include "config/StaffConfig.h"
#include "config/ToiletConfig.h"
#include "engine/content/AssetStore.h"

namespace config {
namespace {

// Already raised to the star count: a price factor of 1.5 at 2 stars is held here as 2.25.
struct Factors {
    double price;
    double earning;
};

void Scale(RoomConfig& room, const Factors& f) {
    room.PricePurchase = ScaledCash(room.PricePurchase, f.price);
    for (RoomLvlConfig& lvl : room.Lvls) {
        lvl.PriceUpdate = ScaledCash(lvl.PriceUpdate, f.price);
        lvl.EntranceFee = ScaledCash(lvl.EntranceFee, f.earning);
        lvl.StayFee = ScaledCash(lvl.StayFee, f.earning);
    }
}

void Scale(ToiletConfig& toilet, const Factors& f) {
    toilet.PricePurchase = ScaledCash(toilet.PricePurchase, f.price);
    toilet.StayFee = ScaledCash(toilet.StayFee, f.earning);
}

void Scale(AreaConfig& area, const Factors& f) {
    area.PricePurchase = ScaledCash(area.PricePurchase, f.price);
    area.Reward = ScaledCash(area.Reward, f.earning);
}

void Scale(ReceptionConfig& reception, const Factors& f) {
    for (ReceptionLvlConfig& lvl : reception.Lvls) lvl.Price = ScaledCash(lvl.Price, f.price);
}

void Scale(ElevatorConfig& elevator, const Factors& f) {
    elevator.PricePurchase = ScaledCash(elevator.PricePurchase, f.price);
}

// Shared by the staff records whose levels carry a Price; a template because each record has its
// own type.
template <class TStaff>
void ScaleStaff(TStaff& staff, const Factors& f) {
    staff.PricePurchase = ScaledCash(staff.PricePurchase, f.price);
    for (auto& lvl : staff.Lvls) lvl.Price = ScaledCash(lvl.Price, f.price);
}
void Scale(CleanerConfig& cleaner, const Factors& f) {
    ScaleStaff(cleaner, f);
}
void Scale(LoaderConfig& loader, const Factors& f) {
    ScaleStaff(loader, f);
}

// Back to the file's figures, then scaled.
template <class T>
void ScaleAll(engine::AssetStore& assets, const std::string& prefix, const Factors& f) {
    for (const std::shared_ptr<T>& record : assets.CachedUnder<T>(prefix)) {
        // Taken on the first run only, while the record still holds the figures it was read with.
        // Later runs find the copy and leave it alone.
        if (record->Unscaled == nullptr) {
            auto copy = std::make_shared<T>(*record);
            record->Unscaled = std::move(copy);
        }
        // Holds the copy through the assignment below, which overwrites the record's Unscaled with
        // the copy's own null pointer.
        const std::shared_ptr<const ConfigAsset> unscaled = record->Unscaled;
        *record = static_cast<const T&>(*unscaled);
        // Without this the next run would take the scaled figures for the original ones and scale
        // them again.
        record->Unscaled = unscaled;
        Scale(*record, f);
    }
}

}  // namespace

// Halves round away from zero: 25 at a factor of 1.5 is 37.5 and gives 38. The limits are compared
// as doubles before the cast, because converting a double outside int's range is undefined.
int ScaledCash(int value, double factor) {
    const double scaled = std::round(static_cast<double>(value) * factor);
    if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(scaled);
}

void ScaleHotelEconomy(engine::AssetStore& assets, int hotel, int stars, double priceFactor,
                       double earningFactor) {
    const Factors f{std::pow(priceFactor, stars), std::pow(earningFactor, stars)};
    // The closing slash keeps hotel 1 from also matching the paths of hotel 12.
    const std::string prefix = "configs/hotel" + std::to_string(hotel) + "/";
    ScaleAll<RoomConfig>(assets, prefix, f);
    ScaleAll<ToiletConfig>(assets, prefix, f);
    ScaleAll<AreaConfig>(assets, prefix, f);
    ScaleAll<ReceptionConfig>(assets, prefix, f);
    ScaleAll<ElevatorConfig>(assets, prefix, f);
    ScaleAll<CleanerConfig>(assets, prefix, f);
    ScaleAll<LoaderConfig>(assets, prefix, f);
}

void ScaleHotelEconomy(engine::AssetStore& assets, const GameConfig& config, int hotel, int stars) {
    ScaleHotelEconomy(assets, hotel, stars, config.RenovationPriceFactor, config.RenovationEarningFactor);
}

}  // namespace config
