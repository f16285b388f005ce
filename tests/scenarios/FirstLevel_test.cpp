#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/HotelPlayer.h"
#include "support/PacingLog.h"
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

class FirstLevel : public ::testing::Test {
protected:
    engine::Json State() { return _game.SendOk("state"); }

    // Plays until the level is reached (and with `elevator`, the elevator to the next hotel is
    // bought) or the time is up, noting the pacing on the way.
    engine::Json PlayUntilLevel(testsupport::HotelPlayer& player, int level, double maxSeconds,
                                bool elevator = false) {
        return player.PlayUntil(
            [&](const engine::Json& state) {
                return state.at("level").get<int>() >= level &&
                       (!elevator || testsupport::HotelPlayer::Elevator(state).at("bought").get<bool>());
            },
            _start + maxSeconds);
    }

    // A player that notes the pacing of everything it sees; `buyAreas`: also the areas a level opened.
    testsupport::HotelPlayer Player(bool buyAreas) {
        testsupport::PlayerOptions options;
        options.buyAreas = buyAreas;
        options.observer = [this](const engine::Json& state) { _pacing.Look(state); };
        return testsupport::HotelPlayer(_game, options);
    }

    void StartPlaying() {
        scenarios::WaitUntilPlaying(_game);
        _game.SendOk("advance 1.5");  // the splash
        const engine::Json state = State();
        _start = state.at("time").get<double>();
        _pacing.Start(_start);
        _pacing.Look(state);
    }

    // The toilet of the first area was bought and its cabins refilled on the way.
    void ExpectToiletsTended(const engine::Json& state, const testsupport::HotelPlayer& player) {
        for (const engine::Json& place : state.at("places")) {
            if (place.at("id") == "Hotel1WC0") {
                EXPECT_EQ(place.at("state"), "ToiletPurchasedState");
            }
        }
        EXPECT_GT(player.Refills(), 0);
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

    double _start = 0;  // game time at the first moment of play
    testsupport::PacingLog _pacing;
    testsupport::TempDir _data{"hotel-first-level"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(FirstLevel, IsCompletedByPlayingFromAFreshSave) {
    StartPlaying();
    testsupport::HotelPlayer player = Player(false);
    PlayUntilLevel(player, 2, 15 * kMinute);
    const engine::Json state = State();
    ReportGameTime(state);
    ASSERT_GE(state.at("level").get<int>(), 2) << state.dump();
    EXPECT_GE(_pacing.LevelReached(2), kSecondLevelEarliest);
    EXPECT_LE(_pacing.LevelReached(2), kSecondLevelLatest);
    EXPECT_LE(_pacing.LongestWait(), kLongestWait);
    ExpectToiletsTended(state, player);
    // The area the level opened can be bought with what the first level earned and paid.
    EXPECT_EQ(scenarios::GetPlace(state, "Hotel1Area2").at("state"), "AreaReadyToPurchaseState");
}

TEST_F(FirstLevel, AndEveryLevelAfterItAreCompletedByPlayingOnThroughTheNewAreas) {
    StartPlaying();
    testsupport::HotelPlayer player = Player(true);
    const int last = testsupport::HotelPlayer::LastLevel(State());
    // The hotel is done when its last level is reached and the elevator to the next one bought.
    PlayUntilLevel(player, last, 2 * 60 * kMinute, true);
    const engine::Json state = State();
    ReportGameTime(state);
    ASSERT_EQ(state.at("level"), last) << state.dump();
    ASSERT_GE(_pacing.ElevatorBought(), 0) << state.dump();
    EXPECT_GE(_pacing.LevelReached(2), kSecondLevelEarliest);
    EXPECT_LE(_pacing.LevelReached(2), kSecondLevelLatest);
    EXPECT_GE(_pacing.ElevatorBought(), kHotelEarliest);
    EXPECT_LE(_pacing.ElevatorBought(), kHotelLatest);
    EXPECT_LE(_pacing.LongestWait(), kLongestWait);
    ExpectToiletsTended(state, player);
    const engine::Json bar = scenarios::FindPanel(state, "GamePlayHudView");
    ASSERT_FALSE(bar.is_null()) << state.dump();
    EXPECT_EQ(bar.at("texts").at("_progressText"), "MAX");
}

}  // namespace
