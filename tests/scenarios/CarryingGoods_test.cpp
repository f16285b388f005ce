#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// Carrying toilet paper in the first hotel, played through the driver as a player would: the
// utility room is open, the first toilet is bought and all its cabins are out of paper, so guests
// leaving their rooms wait in the toilet's line.
namespace {

constexpr int kCapacity = 3;                 // the first character's
const char* const kShelf = "walk 7.0 -6.3";  // in front of the paper shelf
const char* const kAway = "walk 5.6 -6.3";   // a step back from the shelf
const char* const kBin = "walk 7.0 -9.0";    // in front of the discard bin
const char* const kCabin = "Hotel1WC0DropInventory0";

engine::Json Place(const engine::Json& state, const std::string& id) {
    for (const engine::Json& place : state.at("places")) {
        if (place.at("id") == id) return place;
    }
    throw std::runtime_error("no place " + id + " in " + state.dump());
}

engine::Json Cabin(const engine::Json& state, const std::string& id) {
    const engine::Json toilet = Place(state, "Hotel1WC0");
    for (const engine::Json& cabin : toilet.at("cabins")) {
        if (cabin.at("id") == id) return cabin;
    }
    throw std::runtime_error("no cabin " + id + " in " + state.dump());
}

size_t Carrying(const engine::Json& state) {
    return state.at("player").at("carrying").size();
}

bool SomeoneWaitsInLine(const engine::Json& state) {
    const engine::Json toilet = Place(state, "Hotel1WC0");
    for (const engine::Json& point : toilet.at("line")) {
        if (point.at("taken").get<bool>()) return true;
    }
    return false;
}

int GuestsWalkingToACabin(const engine::Json& state) {
    int count = 0;
    for (const engine::Json& guest : state.at("guests"))
        count += guest.at("state") == "UnitWalkToCabineState";
    return count;
}

class CarryingGoods : public ::testing::Test {
protected:
    void SetUp() override {
        scenarios::WaitUntilPlaying(_game);
        _game.SendOk("prefs set HotelProgress1 int 10");
        _game.SendOk("prefs set IsPurchasedHotel1WC0 int 1");
        _game.SendOk("prefs set LvlHotel1Reception0 int 1");  // a receptionist checks guests in
        for (int i = 0; i < 3; ++i)
            _game.SendOk("prefs set VisitsCountHotel1WC0DropInventory" + std::to_string(i) + " int 3");
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    // Steps back from the shelf and stops at it again.
    engine::Json StopAgainAtShelf() {
        _game.SendOk(std::string(kAway) + " max 2000");
        return StopAt(kShelf);
    }

    // Walks to a point and stands there until every flight has ended.
    engine::Json StopAt(const std::string& walk) {
        const engine::Json reply = _game.SendOk(walk + " max 2000");
        EXPECT_TRUE(reply.at("arrived").get<bool>()) << walk << ": " << reply.dump();
        _game.SendOk("advance 0.5");
        return _game.SendOk("state");
    }

    testsupport::TempDir _data{"hotel-carrying"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(CarryingGoods, ShelfGivesOneRollPerStopUpToTheCapacityAndTheCabinTakesOneAndCallsTheLine) {
    EXPECT_EQ(Place(_game.SendOk("state"), "Hotel1Utility0").at("state"), "UtilityPurchasedState");

    engine::Json state = StopAt(kShelf);
    EXPECT_EQ(state.at("player").at("carrying"), engine::Json::array({"ToiletPaper"})) << state.dump();
    _game.SendOk("advance 2");
    EXPECT_EQ(Carrying(_game.SendOk("state")), 1u) << "standing on gives no second roll";
    for (int stop = 2; stop <= kCapacity + 1; ++stop) state = StopAgainAtShelf();
    EXPECT_EQ(Carrying(state), static_cast<size_t>(kCapacity)) << state.dump();
    EXPECT_EQ(state.at("player").at("carryingSaved").size(), static_cast<size_t>(kCapacity));

    // A guest leaving a room finds no cabin with paper and waits in the line.
    bool waiting = false;
    for (int second = 0; second < 180 && !waiting; ++second) {
        _game.SendOk("advance 1");
        waiting = SomeoneWaitsInLine(_game.SendOk("state"));
    }
    ASSERT_TRUE(waiting) << "no guest came to the toilet";

    const engine::Json cabin = Cabin(state, kCabin);
    const engine::Json at = cabin.at("position");
    const engine::Json arrived = _game.SendOk("walk " + std::to_string(at[0].get<double>()) + " " +
                                              std::to_string(at[2].get<double>()) + " max 3000");
    ASSERT_TRUE(arrived.at("arrived").get<bool>()) << arrived.dump();
    state = _game.SendOk("state");
    // The roll is on its way: off the back, still in the saved list until the cabin has it.
    ASSERT_EQ(state.at("goods").size(), 1u) << state.dump();
    EXPECT_EQ(state.at("goods")[0].at("to"), "cabin");
    EXPECT_EQ(state.at("goods")[0].at("cabin"), kCabin);
    EXPECT_EQ(Carrying(state), static_cast<size_t>(kCapacity - 1));
    EXPECT_EQ(state.at("player").at("carryingSaved").size(), static_cast<size_t>(kCapacity));

    _game.SendOk("advance 0.5");
    state = _game.SendOk("state");
    EXPECT_TRUE(state.at("goods").empty()) << state.dump();
    EXPECT_FALSE(Cabin(state, kCabin).at("outOfPaper").get<bool>()) << state.dump();
    EXPECT_EQ(Cabin(state, kCabin).at("visits"), 0);
    EXPECT_EQ(state.at("player").at("carryingSaved").size(), static_cast<size_t>(kCapacity - 1));
    EXPECT_EQ(GuestsWalkingToACabin(state), 1) << "the head of the line walks into the refilled cabin";
    // One roll per stop: the other empty cabins wait for the next stops.
    EXPECT_TRUE(Cabin(state, "Hotel1WC0DropInventory1").at("outOfPaper").get<bool>());

    state = StopAt(kBin);
    EXPECT_EQ(Carrying(state), static_cast<size_t>(kCapacity - 2)) << "the bin takes the top roll";
    EXPECT_EQ(state.at("player").at("carryingSaved").size(), static_cast<size_t>(kCapacity - 2));
}

TEST_F(CarryingGoods, TheStackIsBackAfterARestartAndSoIsARollThatWasOnItsWayIntoACabin) {
    StopAt(kShelf);
    StopAgainAtShelf();
    _game.SendOk(std::string(kAway) + " max 2000");  // so that the restarted player is not at the shelf
    _game.SendOk("reload");
    scenarios::WaitUntilPlaying(_game);
    _game.SendOk("advance 0.5");
    engine::Json state = _game.SendOk("state");
    EXPECT_EQ(state.at("player").at("carrying"), engine::Json::array({"ToiletPaper", "ToiletPaper"}))
        << state.dump();

    // Stopped beside an empty cabin, the game ends while the roll flies: nothing is lost. The player
    // starts again in the lobby, still carrying that roll, and brings it to the cabin again.
    const engine::Json at = Cabin(state, kCabin).at("position");
    _game.SendOk("walk " + std::to_string(at[0].get<double>()) + " " + std::to_string(at[2].get<double>()) +
                 " max 3000");
    ASSERT_EQ(_game.SendOk("state").at("goods").size(), 1u);
    _game.SendOk("reload");
    scenarios::WaitUntilPlaying(_game);
    state = _game.SendOk("state");
    EXPECT_EQ(state.at("player").at("carryingSaved").size(), 2u) << state.dump();
    EXPECT_TRUE(Cabin(state, kCabin).at("outOfPaper").get<bool>());
    _game.SendOk("walk " + std::to_string(at[0].get<double>()) + " " + std::to_string(at[2].get<double>()) +
                 " max 3000");
    _game.SendOk("advance 0.5");
    state = _game.SendOk("state");
    EXPECT_FALSE(Cabin(state, kCabin).at("outOfPaper").get<bool>()) << state.dump();
    EXPECT_EQ(state.at("player").at("carrying"), engine::Json::array({"ToiletPaper"}));
    EXPECT_EQ(state.at("player").at("carryingSaved"), engine::Json::array({"ToiletPaper"}));
}

}  // namespace
