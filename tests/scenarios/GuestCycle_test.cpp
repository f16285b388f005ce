#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// Guests of the first hotel from arrival to departure, driven through the real game: the reception
// has its first receptionist and two rooms are bought, so check-ins run without the player.
namespace {

constexpr int kQueuePlaces = 5;  // points of the first hotel's reception route

using scenarios::GetPlace;
using scenarios::ZonesOf;

std::map<std::string, int> GuestsByState(const engine::Json& state) {
    std::map<std::string, int> count;
    for (const engine::Json& guest : state.at("guests")) ++count[guest.at("state").get<std::string>()];
    return count;
}

class GuestCycle : public ::testing::Test {
protected:
    void SetUp() override {
        scenarios::WaitUntilPlaying(_game);
        _game.SendOk("prefs set LvlHotel1Reception0 int 1");
        _game.SendOk("prefs set IsPurchasedHotel1Room1 int 1");
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    int64_t ReceptionCash() {
        return GetPlace(_game.SendOk("state"), "Hotel1Reception0").at("cash").get<int64_t>();
    }

    testsupport::TempDir _data{"hotel-guests"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(GuestCycle, GuestsFillTheQueueAndAreCheckedInOncePerSecondWhileRoomsAreFree) {
    const engine::Json start = _game.SendOk("state");
    EXPECT_EQ(start.at("guestCount"), kQueuePlaces) << start.dump();
    EXPECT_EQ(GuestsByState(start)["UnitWalkState"], kQueuePlaces);

    // Each check-in puts the room's entrance fee (rooms 0 and 1, in that order) on the reception's
    // pile at once.
    const int64_t fees[] = {scenarios::RoomFee(0, "EntranceFee"), scenarios::RoomFee(1, "EntranceFee")};
    std::vector<int64_t> checkInFrames;
    int64_t cash = ReceptionCash();
    for (int frame = 0; frame < 200 && checkInFrames.size() < 2; ++frame) {
        const engine::Json step = _game.SendOk("step 1");
        const int64_t now = ReceptionCash();
        if (now != cash) {
            EXPECT_EQ(now - cash, fees[checkInFrames.size()]);
            checkInFrames.push_back(step.at("frame").get<int64_t>());
            cash = now;
        }
    }
    ASSERT_EQ(checkInFrames.size(), 2u);
    EXPECT_NEAR(static_cast<double>(checkInFrames[1] - checkInFrames[0]), 60.0, 2.0);

    // Both rooms are reserved now: no third check-in, and the queue is full again.
    _game.SendOk("advance 2");
    const engine::Json later = _game.SendOk("state");
    EXPECT_EQ(GetPlace(later, "Hotel1Reception0").at("cash"), fees[0] + fees[1]);
    EXPECT_EQ(later.at("guestCount"), kQueuePlaces + 2);
    EXPECT_EQ(GetPlace(later, "Hotel1Room0").at("available"), false);
    EXPECT_EQ(GetPlace(later, "Hotel1Room1").at("available"), false);
}

TEST_F(GuestCycle, AGuestSleepsForTheStayLeavesTheStayFeeAndWalksOutWhileTheRoomWaitsToBeCleaned) {
    const engine::Json occupied = _game.SendOk("until guests.0.state==UnitInRoomState max 900");
    ASSERT_TRUE(occupied.at("met").get<bool>()) << occupied.dump();
    engine::Json state = _game.SendOk("state");
    EXPECT_EQ(GetPlace(state, "Hotel1Room0").at("state"), "RoomOccupiedState");
    EXPECT_EQ(GetPlace(state, "Hotel1Room0").at("cash"), 0);

    // After the stay the stay fee lies on the room's own pile and the room is used, with one
    // cleaning zone per piece of furniture.
    const double stay = scenarios::Hotel1Config("room0").at("StayDuration").get<double>();
    _game.SendOk("advance " + std::to_string(stay + 0.2));
    state = _game.SendOk("state");
    EXPECT_EQ(GetPlace(state, "Hotel1Room0").at("state"), "RoomUsedState");
    EXPECT_EQ(GetPlace(state, "Hotel1Room0").at("cash"), scenarios::RoomFee(0, "StayFee"));
    EXPECT_EQ(ZonesOf(state, "Hotel1Room0", "Clean").size(), 3u);
    EXPECT_GE(GuestsByState(state)["UnitWalkToRemoveState"], 1) << state.dump();

    // Out at the spawn point the guest is taken away: only the queue is left.
    _game.SendOk("advance 15");
    state = _game.SendOk("state");
    EXPECT_EQ(state.at("guestCount"), kQueuePlaces) << state.dump();
    EXPECT_EQ(GuestsByState(state)["UnitWalkToRemoveState"], 0);
}

TEST_F(GuestCycle, NothingLeaksOverTenMinutes) {
    for (int minute = 0; minute < 10; ++minute) {
        _game.SendOk("advance 60");
        const engine::Json state = _game.SendOk("state");
        const auto byState = GuestsByState(state);
        const int inRooms = byState.count("UnitInRoomState") ? byState.at("UnitInRoomState") : 0;
        EXPECT_LE(state.at("guestCount").get<int>(), kQueuePlaces + 2) << state.dump();
        EXPECT_EQ(state.at("guestCount").get<int>() - inRooms, kQueuePlaces) << state.dump();
    }
}

TEST(AreasOfTheFirstHotel, OpenByLevelAndTheirFloorsBecomeWalkable) {
    testsupport::TempDir data("hotel-areas");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    engine::Json state = game.SendOk("state");
    EXPECT_EQ(GetPlace(state, "Hotel1Area2").at("state"), "AreaWaitForLevelState");
    EXPECT_EQ(GetPlace(state, "Hotel1Area2").at("label").at("info"), "LEVEL 2");
    EXPECT_EQ(GetPlace(state, "Hotel1Area2").at("label").at("price"), "");
    // The second area's floor is not there yet: a walk into it ends at the wall.
    EXPECT_FALSE(game.SendOk("walk 0 8 max 600").at("arrived").get<bool>());

    game.SendOk("prefs set HotelLvl1 int 2");
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);
    state = game.SendOk("state");
    EXPECT_EQ(GetPlace(state, "Hotel1Area2").at("state"), "AreaReadyToPurchaseState");
    EXPECT_EQ(GetPlace(state, "Hotel1Area2").at("label").at("info"), "NEW AREA");
    EXPECT_EQ(GetPlace(state, "Hotel1Area3").at("state"), "AreaWaitForLevelState");

    // Bought, its floor is walkable and the wall it shared with the lobby is gone.
    game.SendOk("prefs set IsPurchasedHotel1Area2 int 1");
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);
    EXPECT_EQ(GetPlace(game.SendOk("state"), "Hotel1Area2").at("state"), "AreaPurchasedState");
    EXPECT_TRUE(game.SendOk("walk 0 8 max 900").at("arrived").get<bool>());
}

}  // namespace
