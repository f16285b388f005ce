#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// Guests using the first hotel's toilet, through the real game: from a save with the toilet bought
// and each cabin one visit short of running out, a receptionist checking guests in and the player
// only cleaning the rooms. Every outcome comes from playing.
namespace {

const std::string kToilet = "Hotel1WC0";

int Count(const engine::Json& list, const std::function<bool(const engine::Json&)>& test) {
    int count = 0;
    for (const engine::Json& entry : list) count += test(entry) ? 1 : 0;
    return count;
}

class ToiletVisits : public ::testing::Test {
protected:
    void SetUp() override {
        scenarios::WaitUntilPlaying(_game);
        _visitsMax = scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" /
                                             "GameConfig.json")
                         .at("ToiletVisitsCountMax")
                         .get<int>();
        _stayFee = scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" /
                                           "configs" / "hotel1" / "toilet0.json")
                       .at("StayFee")
                       .get<int>();
        for (const std::string pref :
             {"IsPurchasedHotel1Room1 int 1", "LvlHotel1Reception0 int 2", "IsPurchasedHotel1WC0 int 1"})
            _game.SendOk("prefs set " + pref);
        for (int i = 0; i < 3; ++i) {
            _game.SendOk("prefs set VisitsCount" + kToilet + "DropInventory" + std::to_string(i) + " int " +
                         std::to_string(_visitsMax - 1));
        }
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    engine::Json State() { return _game.SendOk("state"); }

    // The player cleans a used room when there is one (so that guests keep coming), else waits.
    void PlayOnce() {
        const engine::Json state = State();
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "Clean") continue;
            const engine::Json& at = zone.at("position");
            _game.SendOk("walk " + std::to_string(at.at(0).get<double>()) + " " +
                         std::to_string(at.at(2).get<double>()) + " max 900");
            _game.SendOk("advance " + std::to_string(zone.at("duration").get<double>() + 0.2));
            return;
        }
        _game.SendOk("advance 0.25");
    }

    int _visitsMax = 0;
    int _stayFee = 0;
    testsupport::TempDir _data{"hotel-toilet"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(ToiletVisits, GuestsTakeFreeCabinsPayOnLeavingRunThemOutOfPaperThenWaitInTheLineOrSkipIt) {
    engine::Json toilet = scenarios::GetPlace(State(), kToilet);
    ASSERT_EQ(toilet.at("state"), "ToiletPurchasedState");
    ASSERT_EQ(toilet.at("cabins").size(), 3u);
    ASSERT_GE(toilet.at("line").size(), 3u);
    const int64_t pileAtStart = toilet.at("cash").get<int64_t>();

    bool sawGuestWalkingToACabin = false;
    bool sawGuestInACabin = false;
    bool sawAnotherCabinTakenWhileOneWasEmpty = false;
    bool sawTheLineFull = false;
    bool sawAGuestSkipTheToilet = false;
    int emptyCabins = 0;
    std::set<std::string> occupiedWhenFull;  // rooms with a guest asleep after the line filled up
    engine::Json state;
    for (int round = 0; round < 600 && !(emptyCabins == 3 && sawTheLineFull && sawAGuestSkipTheToilet);
         ++round) {
        PlayOnce();
        state = State();
        toilet = scenarios::GetPlace(state, kToilet);
        const engine::Json& cabins = toilet.at("cabins");
        const engine::Json& guests = state.at("guests");
        sawGuestWalkingToACabin |=
            Count(guests, [](const engine::Json& g) { return g.at("state") == "UnitWalkToCabineState"; }) > 0;
        sawGuestInACabin |= Count(guests, [](const engine::Json& g) {
                                return g.at("state") == "UnitInToiletCabineState";
                            }) > 0;
        const int empty = Count(cabins, [](const engine::Json& c) { return c.at("outOfPaper").get<bool>(); });
        const int taken = Count(cabins, [](const engine::Json& c) {
            return !c.at("free").get<bool>() && !c.at("outOfPaper").get<bool>();
        });
        if (empty > 0 && taken > 0) sawAnotherCabinTakenWhileOneWasEmpty = true;
        const int waiting =
            Count(toilet.at("line"), [](const engine::Json& p) { return p.at("taken").get<bool>(); });
        if (empty == 3 && waiting == static_cast<int>(toilet.at("line").size())) sawTheLineFull = true;
        // Once the cabins are empty and the line full, a guest whose stay ends walks straight out:
        // a room occupied then and no longer occupied later, with the line still full.
        for (const engine::Json& place : state.at("places")) {
            if (place.at("type") != "Room") continue;
            const std::string id = place.at("id");
            const bool occupied = place.at("state") == "RoomOccupiedState";
            if (sawTheLineFull && occupiedWhenFull.count(id) && !occupied &&
                waiting == static_cast<int>(toilet.at("line").size())) {
                sawAGuestSkipTheToilet = true;
            }
            if (sawTheLineFull && occupied) occupiedWhenFull.insert(id);
        }
        emptyCabins = empty;

        // Every cabin that has run out is a drop zone of the toilet where it stands.
        for (const engine::Json& cabin : cabins) {
            if (!cabin.at("outOfPaper").get<bool>()) continue;
            EXPECT_FALSE(cabin.at("free").get<bool>()) << cabin.dump();
            EXPECT_EQ(Count(state.at("zones"),
                            [&](const engine::Json& z) {
                                return z.at("type") == "DropInventory" && z.at("owner") == kToilet &&
                                       z.at("position") == cabin.at("position");
                            }),
                      1)
                << cabin.dump();
        }
    }
    EXPECT_TRUE(sawGuestWalkingToACabin);
    EXPECT_TRUE(sawGuestInACabin);
    EXPECT_TRUE(sawAnotherCabinTakenWhileOneWasEmpty) << "the next guest takes another cabin";
    EXPECT_EQ(emptyCabins, 3) << state.dump();
    EXPECT_TRUE(sawTheLineFull) << state.dump();
    EXPECT_TRUE(sawAGuestSkipTheToilet) << state.dump();
    // One visit per cabin, each paid onto the toilet's pile (the player never stood on it).
    EXPECT_EQ(toilet.at("cash").get<int64_t>(), pileAtStart + 3 * _stayFee);
    for (const engine::Json& cabin : toilet.at("cabins")) EXPECT_EQ(cabin.at("visits"), _visitsMax);

    // What the cabins counted is saved: a restart brings them back out of paper and registered.
    _game.SendOk("reload");
    scenarios::WaitUntilPlaying(_game);
    state = State();
    for (const engine::Json& cabin : scenarios::GetPlace(state, kToilet).at("cabins")) {
        EXPECT_TRUE(cabin.at("outOfPaper").get<bool>()) << cabin.dump();
    }
    EXPECT_EQ(Count(state.at("zones"), [](const engine::Json& z) { return z.at("type") == "DropInventory"; }),
              3);
}

}  // namespace
