/*
 * Turns a hotel's staff, rooms and toilets into cash per second, and such rates into whole amounts
 * of cash. MeasureIncome gives a served and an away rate; AwayCash multiplies an away rate by the
 * time CountedAwaySeconds lets through, and DailyRewardCash multiplies a served rate by minutes.
 * Nothing is stored between calls.
 */
#include "config/OfflineEarnings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/GameConfig.h"

namespace config {
namespace {

constexpr double kSecondsPerHour = 3600.0;

// The negated test also turns NaN into 0; an amount too large for 64 bits gives the largest
// integer.
std::int64_t WholeCash(double cash) {
    if (!(cash > 0)) return 0;
    // As a double this maximum rounds up to 2^63, so the test below must be >=: casting 2^63
    // itself would be undefined.
    const double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    return cash >= limit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(cash);
}

}  // namespace

IncomeRates MeasureIncome(const HotelEarners& hotel, float walkSeconds) {
    const double checkIn = std::max(0.0f, hotel.CheckInSeconds);
    const double walk = std::max(0.0f, walkSeconds);
    double servedCash = 0, servedGuests = 0, awayCash = 0, awayGuests = 0;
    for (const HotelEarners::Room& room : hotel.Rooms) {
        // Check-in of 2 s, walks of 3 s, a stay of 10 s and two zones of 4 s give 2 + 6 + 10 + 8 =
        // 26 s.
        const double cycle = checkIn + 2 * walk + std::max(0.0f, room.StayDuration) +
                             std::max(0.0f, room.CleaningTime) * std::max(0, room.CleaningZones);
        if (cycle <= 0) continue;
        const double fee = std::max(0, room.EntranceFee) + std::max(0, room.StayFee);
        servedCash += fee / cycle;
        servedGuests += 1 / cycle;
        if (room.HasCleaner) {
            awayCash += fee / cycle;
            awayGuests += 1 / cycle;
        }
    }
    // More guests a second than the desks check in: the rooms wait for the desks.
    const auto bound = [checkIn](double cash, double guests, int desks) {
        if (checkIn <= 0 || guests <= 0) return cash;
        const double most = desks / checkIn;
        // One desk with a 2 s check-in admits 0.5 guests a second; rooms that could take 1 guest
        // and earn 20 cash a second are scaled down to 10.
        return guests > most ? cash * most / guests : cash;
    };
    const int servingDesks = std::max(1, hotel.Receptionists);  // in play the player serves one
    IncomeRates rates;
    rates.Served = bound(servedCash, servedGuests, servingDesks);
    rates.Away = bound(awayCash, awayGuests, hotel.Receptionists);

    double servedToilets = 0;
    for (const HotelEarners::Toilet& toilet : hotel.Toilets) {
        const double visit = std::max(0.0f, toilet.StayDuration) + walk;
        if (visit > 0) servedToilets += std::max(0, toilet.Cabins) * std::max(0, toilet.StayFee) / visit;
    }
    rates.Served += servedToilets;
    if (hotel.HasLoader) rates.Away += servedToilets;

    // Guests come only through the desk: nobody there, nothing is earned.
    if (hotel.Receptionists <= 0) rates.Away = 0;
    // Comes after the reset above, so a hotel without receptionists gets its blocker even when
    // cleaners or a loader gave it a rate.
    if (rates.Away <= 0 && rates.Served > 0) {
        rates.Blocker =
            hotel.Receptionists <= 0 ? AwayEarningsBlocker::NoReceptionist : AwayEarningsBlocker::NoCleaner;
    }
    return rates;
}

double CountedAwaySeconds(const GameConfig& config, double secondsAway) {
    if (!(secondsAway >= config.OfflineMinSeconds) || secondsAway <= 0) return 0;
    return std::min(secondsAway,
                    std::max(0.0, static_cast<double>(config.OfflineMaxHours)) * kSecondsPerHour);
}

std::int64_t AwayCash(const GameConfig& config, double awayRatePerSecond, double secondsAway) {
    const double counted = CountedAwaySeconds(config, secondsAway);
    return WholeCash(std::floor(awayRatePerSecond * counted * std::max(0.0f, config.OfflineEarningsFactor)));
}

std::int64_t DailyRewardCash(float incomeMinutes, int minCash, double servedRatePerSecond) {
    const double earned = std::floor(servedRatePerSecond * 60.0 * std::max(0.0f, incomeMinutes));
    // 2.5 cash a second over 10 minutes earns 1500; a minCash of 2000 raises that to 2000.
    return std::max<std::int64_t>(WholeCash(earned), std::max(0, minCash));
}

}  // namespace config
