#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "support/DriverClient.h"

namespace testsupport {

// How the player plays. The defaults play straight: every decision is the best one, panels are closed
// at once and flying points are waited for.
struct PlayerOptions {
    // Also buy the areas a level opens (else the player stays in the areas it has).
    bool buyAreas = true;
    // The share (0 to 1) of decisions spent walking to a random spot of the hotel instead, and the
    // share of open panels looked at for a moment before closing them; both drawn from `seed`, so runs
    // with different seeds wander differently. A player that wanders also watches flying points in
    // small steps rather than waiting for them to land.
    double detourShare = 0;
    double lingerShare = 0;
    std::uint32_t seed = 1;
    // Called with every state the player's Play… loops look at before a decision (a pacing log).
    std::function<void(const engine::Json& state)> observer;

    // The reliability runs' player: one decision in ten is a walk somewhere at random and a third of
    // the panels are looked at for a moment first, so kills fall in every kind of moment.
    static PlayerOptions Wandering(std::uint32_t seed) {
        PlayerOptions options;
        options.detourShare = 0.1;
        options.lingerShare = 1.0 / 3.0;
        options.seed = seed;
        return options;
    }
};

// A player that plays whichever hotel is loaded the way a person would, through the driver only: it
// buys what the wallet pays for (rooms, upgrades, toilets, soda machines, the receptionist, cleaners and
// loaders, the areas a level opened and, at the last level, the elevator), collects the piles, brings
// paper and cans from the utility room's shelves to empty cabins and machines, cleans, serves the desk, and
// closes what a purchase or a level opens. Every spot it goes to is read from the driver's state, so it plays
// any hotel's layout.
class HotelPlayer {
public:
    explicit HotelPlayer(DriverClient& game, PlayerOptions options = {});

    engine::Json State() { return _game.SendOk("state"); }

    // One decision, in this order: close what is open, (now and then) wander, buy what the wallet pays
    // for, collect a pile, bring a roll from the shelf to an empty cabin, clean a piece of furniture,
    // serve the desk, or wait a moment.
    void Step();

    // Plays until `done` holds for the state or the game time reaches `untilTime` (seconds since the
    // start); returns the last state.
    engine::Json PlayUntil(const std::function<bool(const engine::Json& state)>& done, double untilTime);
    // Plays until the hotel is at `level`, or the game time reaches `untilTime`; returns the state.
    engine::Json PlayToLevel(int level, double untilTime);
    // Plays on (at the last level) until the elevator is bought, or the game time reaches `untilTime`.
    engine::Json PlayUntilElevatorBought(double untilTime);
    // Walks into the bought elevator, which opens the hotels panel, and travels to `hotel`; returns the
    // state once that hotel plays.
    engine::Json TravelByElevator(int hotel);

    // Closes what a purchase or a level opened and waits for the points to land.
    void TendPanels();

    // The game time at which the last PlayToLevel found each level it went through, from the level it
    // started at.
    const std::vector<double>& LevelTimes() const { return _levelTimes; }
    // Cabins and machines the player brought paper or cans to so far.
    int Refills() const { return _refills; }
    // Purchases and upgrades the player paid off so far.
    int Purchases() const { return _purchases; }

    // The hotel's elevator (every hotel has one); throws when there is none.
    static engine::Json Elevator(const engine::Json& state);
    // The hotel's last level: the elevator opens for purchase there.
    static int LastLevel(const engine::Json& state);
    // The place or member of staff with this id, or null.
    static engine::Json FindOwner(const engine::Json& state, const std::string& id);
    // Where the player stops in front of the utility room's paper shelf; throws when there is none.
    static engine::Json PaperShelf(const engine::Json& state);
    // The same for the shelf of `goods` ("ToiletPaper", "SodaCan").
    static engine::Json Shelf(const engine::Json& state, const std::string& goods);

private:
    bool Linger(const engine::Json& state);
    bool Wander(const engine::Json& state);
    bool Buy(const engine::Json& state);
    bool Collect(const engine::Json& state);
    bool Refill(const engine::Json& state);
    bool Clean(const engine::Json& state);
    bool Serve(const engine::Json& state);
    // Stays in a buy zone until what is owed there is paid (the game takes it a few notes a frame).
    void PayOff(const engine::Json& state, const engine::Json& owner);
    void WalkTo(const engine::Json& position);
    bool Chance(double share);

    DriverClient& _game;
    PlayerOptions _options;
    std::mt19937 _random;
    int _refills = 0;
    int _purchases = 0;
    int _steps = 0;
    // Places whose buy zone a walk did not reach, and the step until which they are passed over:
    // without it a zone out of reach is walked at every step and nothing else is ever done.
    std::map<std::string, int> _outOfReachUntil;
    std::vector<double> _levelTimes;
};

}  // namespace testsupport
