#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// The first hotel played from a fresh save the way a person would, through the driver only: serve
// the desk, collect the piles, clean the rooms, buy and upgrade what the wallet allows, close the
// panels. The first level must be completed within a quarter of an hour of play, which shows its
// prices and progress targets add up.
namespace {

// Where the player stops in front of the utility room's paper shelf (shelves are no zones).
const char* const kPaperShelf = "7.0 -6.3";

std::string Number(double value) {
    return std::to_string(value);
}

class FirstLevel : public ::testing::Test {
protected:
    engine::Json State() { return _game.SendOk("state"); }

    // Closes what a purchase or a level opens, and waits for the progress to land.
    void TendPanels() {
        for (int round = 0; round < 5; ++round) {
            const engine::Json state = State();
            if (scenarios::PanelOpen(state, "RoomUpgradeHudView")) {
                _game.SendOk("click RoomSlot0");
            } else if (scenarios::PanelOpen(state, "LevelUpHudView")) {
                _game.SendOk("click Claim");
            } else if (state.at("sprites").get<int>() > 0) {
                _game.SendOk("until sprites==0 max 600");
            } else {
                return;
            }
        }
    }

    void WalkTo(const engine::Json& position) { _game.SendOk(scenarios::WalkCommand(position, 900)); }

    // One decision of the player, in this order: buy what the wallet pays for, collect a pile,
    // bring a roll from the shelf to an empty toilet cabin, clean a piece of furniture, serve the
    // desk, or wait a moment.
    void PlayOnce() {
        TendPanels();
        const engine::Json state = State();
        const int64_t wallet = state.at("cash").get<int64_t>();
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "BuyUpdate" || zone.at("owner").is_null()) continue;
            const engine::Json place = scenarios::FindPlace(state, zone.at("owner").get<std::string>());
            if (place.is_null()) continue;
            if (place.at("type") == "Area" && (!_buyAreas || place.at("state") != "AreaReadyToPurchaseState"))
                continue;
            const int64_t owed = place.at("bought").get<bool>() ? place.at("priceUpdate").get<int64_t>()
                                                                : place.at("price").get<int64_t>();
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
            for (const engine::Json& left : State().at("zones"))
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

    // Notes the game time a play-through took (in the test's XML record and on the output), so
    // that a change to the game or the content shows up as a play-through that got slower.
    void ReportGameTime(const engine::Json& state) {
        const double seconds = state.at("time").get<double>();
        RecordProperty("game_time_seconds", std::to_string(seconds));
        std::printf("[ game time ] %s: %.2f s of play\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), seconds);
    }

    bool _buyAreas = false;  // also buy the areas that a level opened
    int _refills = 0;        // cabins the player brought paper to
    testsupport::TempDir _data{"hotel-first-level"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(FirstLevel, IsCompletedByPlayingFromAFreshSave) {
    scenarios::WaitUntilPlaying(_game);
    _game.SendOk("advance 1.5");  // the splash
    constexpr double kQuarterHour = 15 * 60;
    while (State().at("level").get<int>() < 2 && State().at("time").get<double>() < kQuarterHour) PlayOnce();
    const engine::Json state = State();
    ReportGameTime(state);
    EXPECT_GE(state.at("level").get<int>(), 2) << state.dump();
    ExpectToiletsTended(state);
    TendPanels();
    // The area the level opened can be bought with what the first level earned and paid.
    EXPECT_EQ(scenarios::GetPlace(state, "Hotel1Area2").at("state"), "AreaReadyToPurchaseState");
}

TEST_F(FirstLevel, AndEveryLevelAfterItAreCompletedByPlayingOnThroughTheNewAreas) {
    scenarios::WaitUntilPlaying(_game);
    _game.SendOk("advance 1.5");
    _buyAreas = true;
    constexpr double kTwoHours = 2 * 60 * 60;
    const int last = 4;  // three areas: the fourth level is the last
    while (State().at("level").get<int>() < last && State().at("time").get<double>() < kTwoHours) PlayOnce();
    TendPanels();
    const engine::Json state = State();
    ReportGameTime(state);
    EXPECT_EQ(state.at("level"), last) << state.dump();
    ExpectToiletsTended(state);
    const engine::Json bar = scenarios::FindPanel(state, "GamePlayHudView");
    ASSERT_FALSE(bar.is_null()) << state.dump();
    EXPECT_EQ(bar.at("texts").at("_progressText"), "MAX");
}

}  // namespace
