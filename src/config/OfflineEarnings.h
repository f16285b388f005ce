#pragma once

#include <cstdint>
#include <vector>

namespace config {

class GameConfig;

// What of a hotel can earn, as its content and its saved purchases describe it.
struct HotelEarners {
    struct Room {
        int EntranceFee = 0;      // cash paid at the desk per guest
        int StayFee = 0;          // cash left in the room per guest
        float StayDuration = 0;   // seconds a guest sleeps
        float CleaningTime = 0;   // seconds per cleaning zone
        int CleaningZones = 0;    // pieces of furniture cleaned after each guest
        bool HasCleaner = false;  // a bought cleaner works the room's area
    };
    struct Toilet {
        int StayFee = 0;         // cash per visit
        float StayDuration = 0;  // seconds a guest stays in a cabin
        int Cabins = 0;
    };

    int Receptionists = 0;        // bought receptionists at the desks
    bool HasLoader = false;       // a bought loader keeps the cabins in paper
    float CheckInSeconds = 0;     // seconds a desk takes per guest
    std::vector<Room> Rooms;      // the bought rooms
    std::vector<Toilet> Toilets;  // the bought toilets
};

// Why a hotel earns nothing while the player is away.
enum class AwayEarningsBlocker {
    None,            // it earns, or there is nothing to earn with at all
    NoReceptionist,  // nobody checks guests in
    NoCleaner,       // guests are checked in, but no room is cleaned and no cabin stocked
};

// Cash per second a hotel earns: with everything it owns served (as in play), and with only what
// its staff serve (while the player is away).
struct IncomeRates {
    double Served = 0;
    double Away = 0;
    AwayEarningsBlocker Blocker = AwayEarningsBlocker::None;
};

// Each room earns its fees once per cycle (check-in, the walks, the stay, the cleaning), each
// cabin its fee once per visit; the desks bound how many guests a second can arrive.
IncomeRates MeasureIncome(const HotelEarners& hotel, float walkSeconds);

// The away time that counts: at most the configured cap; below the minimum it counts for nothing.
double CountedAwaySeconds(const GameConfig& config, double secondsAway);
// What the away time earns at that rate, after the away factor: whole cash, never negative.
std::int64_t AwayCash(const GameConfig& config, double awayRatePerSecond, double secondsAway);

// The cash of one day of the calendar at the current hotel's served rate.
std::int64_t DailyRewardCash(float incomeMinutes, int minCash, double servedRatePerSecond);

}  // namespace config
