#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// The first hotel played from a fresh save the way a person would, through the driver only: serve
// the desk, collect the piles, clean the rooms, buy and upgrade what the wallet allows (places, staff
// and the receptionist), close the panels. Both play-throughs print their pacing: the game time at
// which each level was reached and the longest a player saved with nothing to buy, and hold the
// hotel's prices to it loosely: the second level in 3 to 5 minutes, the hotel (its last level and
// the elevator to the next) in 20 to 30, and no wait of much more than two minutes between two
// purchases.
namespace {

constexpr double kMinute = 60;
// Loose bounds around the targets, so that a small change of the bot's route does not fail them.
constexpr double kSecondLevelEarliest = 2.5 * kMinute, kSecondLevelLatest = 5.5 * kMinute;
constexpr double kHotelEarliest = 18 * kMinute, kHotelLatest = 32 * kMinute;
constexpr double kLongestWait = 2.5 * kMinute;

// What a play-through bought and when, in game time from the first moment of play.
class PacingLog {
public:
    void Start(double time) { _start = _lastPurchase = time; }

    // Notes the purchases and the level changes since the last look at the state.
    void Look(const engine::Json& state) {
        const double time = state.at("time").get<double>();
        const std::map<std::string, std::pair<bool, int>> owned = Owned(state);
        if (!_owned.empty()) {
            for (const auto& [id, now] : owned) {
                const auto before = _owned.find(id);
                if (before != _owned.end() && before->second == now) continue;
                Purchase(time, id);
            }
        }
        _owned = owned;
        const auto elevator = _owned.find("Hotel1Elevator2");
        if (_elevator < 0 && elevator != _owned.end() && elevator->second.first) _elevator = Since(time);
        const int level = state.at("level").get<int>();
        while (static_cast<int>(_levels.size()) + 1 < level) _levels.push_back(Since(time));
    }

    // Seconds from the start to the moment the level was reached; negative when it was not.
    double LevelReached(int level) const {
        return level - 2 < static_cast<int>(_levels.size()) ? _levels[level - 2] : -1.0;
    }
    // Seconds from the start to the purchase of the elevator to the next hotel; negative before.
    double ElevatorBought() const { return _elevator; }
    double LongestWait() const { return _longestWait; }
    double Since(double time) const { return time - _start; }

    // One line per level reached, then the longest wait and what ended it.
    void Print(const char* name) const {
        std::printf("[ pacing ] %s\n", name);
        std::printf("[ pacing ] %-8s %12s %12s\n", "level", "reached at", "after");
        double before = 0;
        for (size_t i = 0; i < _levels.size(); ++i) {
            std::printf("[ pacing ] %-8zu %12s %12s\n", i + 2, Clock(_levels[i]).c_str(),
                        Clock(_levels[i] - before).c_str());
            before = _levels[i];
        }
        if (_elevator >= 0)
            std::printf("[ pacing ] %-8s %12s %12s\n", "elevator", Clock(_elevator).c_str(),
                        Clock(_elevator - before).c_str());
        std::printf("[ pacing ] purchases %zu, longest wait between two %s (ended by %s at %s)\n", _purchases,
                    Clock(_longestWait).c_str(), _longestWaitEnd.c_str(), Clock(_longestWaitAt).c_str());
    }

    static std::string Clock(double seconds) {
        char text[32];
        const int whole = static_cast<int>(std::lround(seconds));
        std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
        return text;
    }

private:
    // Every place and member of staff: whether it is bought, and its level.
    static std::map<std::string, std::pair<bool, int>> Owned(const engine::Json& state) {
        std::map<std::string, std::pair<bool, int>> owned;
        for (const char* list : {"places", "staff"}) {
            for (const engine::Json& entry : state.at(list))
                owned[entry.at("id").get<std::string>()] = {entry.at("bought").get<bool>(),
                                                            entry.at("lvl").get<int>()};
        }
        return owned;
    }

    void Purchase(double time, const std::string& id) {
        ++_purchases;
        if (time - _lastPurchase > _longestWait) {
            _longestWait = time - _lastPurchase;
            _longestWaitEnd = id;
            _longestWaitAt = Since(time);
        }
        _lastPurchase = time;
    }

    double _start = 0, _lastPurchase = 0;
    std::map<std::string, std::pair<bool, int>> _owned;
    std::vector<double> _levels;  // [0]: when level 2 was reached, …
    double _elevator = -1;
    size_t _purchases = 0;
    double _longestWait = 0, _longestWaitAt = 0;
    std::string _longestWaitEnd = "nothing";
};

// Where the player stops in front of the utility room's paper shelf (shelves are no zones).
const char* const kPaperShelf = "7.0 -6.3";

std::string Number(double value) {
    return std::to_string(value);
}

class FirstLevel : public ::testing::Test {
protected:
    engine::Json State() { return _game.SendOk("state"); }

    void TendPanels() { scenarios::TendPanels(_game); }

    void WalkTo(const engine::Json& position) { _game.SendOk(scenarios::WalkCommand(position, 900)); }

    // What is still owed on the place or member of staff a buy zone belongs to; 0 when there is
    // nothing to pay there (a locked area, one the play-through leaves for later, a maxed one).
    int64_t Owed(const engine::Json& state, const engine::Json& zone) const {
        const std::string owner = zone.at("owner").get<std::string>();
        engine::Json entry = scenarios::FindPlace(state, owner);
        if (entry.is_null()) {
            for (const engine::Json& member : state.at("staff"))
                if (member.at("id") == owner) entry = member;
        }
        if (entry.is_null()) return 0;
        const bool bought = entry.at("bought").get<bool>();
        if (bought && entry.value("maxed", false)) return 0;
        if (entry.value("type", "") == "Area" &&
            (!_buyAreas || entry.at("state") != "AreaReadyToPurchaseState"))
            return 0;
        return bought ? entry.at("priceUpdate").get<int64_t>() : entry.at("price").get<int64_t>();
    }

    // Plays until the level is reached (and with `elevator`, the elevator to the next hotel is
    // bought) or the time is up, noting the pacing on the way.
    void PlayUntilLevel(int level, double maxSeconds, bool elevator = false) {
        engine::Json state = State();
        auto done = [&] {
            return state.at("level").get<int>() >= level &&
                   (!elevator || scenarios::GetPlace(state, "Hotel1Elevator2").at("bought").get<bool>());
        };
        while (!done() && _pacing.Since(state.at("time").get<double>()) < maxSeconds) {
            PlayOnce();
            state = State();
            _pacing.Look(state);
        }
    }

    void StartPlaying() {
        scenarios::WaitUntilPlaying(_game);
        _game.SendOk("advance 1.5");  // the splash
        const engine::Json state = State();
        _pacing.Start(state.at("time").get<double>());
        _pacing.Look(state);
    }

    // One decision of the player, in this order: buy what the wallet pays for, collect a pile,
    // bring a roll from the shelf to an empty toilet cabin, clean a piece of furniture, serve the
    // desk, or wait a moment.
    void PlayOnce() {
        TendPanels();
        const engine::Json state = State();
        const int64_t wallet = state.at("cash").get<int64_t>();
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "BuyUpdate" || zone.at("owner").is_null()) continue;
            const int64_t owed = Owed(state, zone);
            if (owed > 0 && owed <= wallet) {
                WalkTo(zone.at("position"));
                _game.SendOk("advance 1");
                return;
            }
        }
        for (const engine::Json& place : state.at("places")) {
            if (place.at("cash").get<int64_t>() <= 0) continue;
            const std::vector<engine::Json> piles =
                scenarios::ZonesOf(state, place.at("id").get<std::string>(), "CashPile");
            if (!piles.empty()) {
                WalkTo(piles.front().at("position"));
                _game.SendOk("advance 0.3");
                return;
            }
        }
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "DropInventory") continue;
            if (state.at("player").at("carrying").empty()) {
                _game.SendOk(std::string("walk ") + kPaperShelf + " max 900");
                _game.SendOk("advance 0.5");
            }
            WalkTo(zone.at("position"));
            _game.SendOk("advance 0.5");
            const engine::Json after = State();  // kept: the loop reads into it
            for (const engine::Json& left : after.at("zones"))
                if (left.at("type") == "DropInventory" && left.at("position") == zone.at("position")) return;
            ++_refills;
            return;
        }
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") == "Clean") {
                WalkTo(zone.at("position"));
                _game.SendOk("advance " + Number(zone.at("duration").get<double>() + 0.2));
                return;
            }
        }
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") == "ReceptionDesk") {
                WalkTo(zone.at("position"));
                _game.SendOk("advance 1.2");
                return;
            }
        }
        _game.SendOk("advance 0.5");
    }

    // The toilet of the first area was bought and its cabins refilled on the way.
    void ExpectToiletsTended(const engine::Json& state) {
        for (const engine::Json& place : state.at("places")) {
            if (place.at("id") == "Hotel1WC0") {
                EXPECT_EQ(place.at("state"), "ToiletPurchasedState");
            }
        }
        EXPECT_GT(_refills, 0);
    }

    // Notes the game time a play-through took and its pacing (in the test's XML record and on the
    // output), so that a change to the game or the content shows up as a play-through that got
    // slower.
    void ReportGameTime(const engine::Json& state) {
        const double seconds = _pacing.Since(state.at("time").get<double>());
        const char* name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        RecordProperty("game_time_seconds", std::to_string(seconds));
        RecordProperty("longest_wait_seconds", std::to_string(_pacing.LongestWait()));
        std::printf("[ game time ] %s: %.2f s of play\n", name, seconds);
        _pacing.Print(name);
    }

    bool _buyAreas = false;  // also buy the areas that a level opened
    int _refills = 0;        // cabins the player brought paper to
    PacingLog _pacing;
    testsupport::TempDir _data{"hotel-first-level"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(FirstLevel, IsCompletedByPlayingFromAFreshSave) {
    StartPlaying();
    PlayUntilLevel(2, 15 * kMinute);
    const engine::Json state = State();
    ReportGameTime(state);
    ASSERT_GE(state.at("level").get<int>(), 2) << state.dump();
    EXPECT_GE(_pacing.LevelReached(2), kSecondLevelEarliest);
    EXPECT_LE(_pacing.LevelReached(2), kSecondLevelLatest);
    EXPECT_LE(_pacing.LongestWait(), kLongestWait);
    ExpectToiletsTended(state);
    TendPanels();
    // The area the level opened can be bought with what the first level earned and paid.
    EXPECT_EQ(scenarios::GetPlace(state, "Hotel1Area2").at("state"), "AreaReadyToPurchaseState");
}

TEST_F(FirstLevel, AndEveryLevelAfterItAreCompletedByPlayingOnThroughTheNewAreas) {
    _buyAreas = true;
    StartPlaying();
    const int last = 4;  // three areas: the fourth level is the last
    // The hotel is done when its last level is reached and the elevator to the next one bought.
    PlayUntilLevel(last, 2 * 60 * kMinute, true);
    TendPanels();
    const engine::Json state = State();
    ReportGameTime(state);
    ASSERT_EQ(state.at("level"), last) << state.dump();
    ASSERT_GE(_pacing.ElevatorBought(), 0) << state.dump();
    EXPECT_GE(_pacing.LevelReached(2), kSecondLevelEarliest);
    EXPECT_LE(_pacing.LevelReached(2), kSecondLevelLatest);
    EXPECT_GE(_pacing.ElevatorBought(), kHotelEarliest);
    EXPECT_LE(_pacing.ElevatorBought(), kHotelLatest);
    EXPECT_LE(_pacing.LongestWait(), kLongestWait);
    ExpectToiletsTended(state);
    const engine::Json bar = scenarios::FindPanel(state, "GamePlayHudView");
    ASSERT_FALSE(bar.is_null()) << state.dump();
    EXPECT_EQ(bar.at("texts").at("_progressText"), "MAX");
}

}  // namespace
