#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// A new player's first move: from where the game puts them, straight at the reception desk. The
// serving spot is on the lobby side of the counter, so the walk ends on it and the first guest is
// checked in within a few seconds of the start.
namespace {

constexpr int kFramesPerSecond = 60;

bool SomeGuestCheckedIn(const engine::Json& state) {
    for (const engine::Json& guest : state.at("guests")) {
        const std::string s = guest.at("state").get<std::string>();
        if (s == "UnitWalkToRoomState" || s == "UnitInRoomState") return true;
    }
    return false;
}

TEST(DeskCheckIn, WalkingFromTheSpawnPointStraightAtTheDeskChecksAGuestInWithinFiveSeconds) {
    testsupport::TempDir data{"hotel-desk"};
    testsupport::DriverClient game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path())};
    scenarios::WaitUntilPlaying(game);
    const engine::Json start = game.SendOk("state");
    const int64_t startFrame = start.at("frame").get<int64_t>();
    const engine::Json spawn = start.at("player").at("position");

    // The desk's nearest serving spot, and the walk to it as a straight line.
    engine::Json desk;
    double nearest = 1e9;
    for (const engine::Json& zone : start.at("zones")) {
        if (zone.at("type") != "ReceptionDesk") continue;
        const double d = std::hypot(zone.at("position").at(0).get<double>() - spawn.at(0).get<double>(),
                                    zone.at("position").at(2).get<double>() - spawn.at(2).get<double>());
        if (d < nearest) {
            nearest = d;
            desk = zone;
        }
    }
    ASSERT_FALSE(desk.is_null()) << start.at("zones").dump();
    const engine::Json walk = game.SendOk(scenarios::WalkCommand(desk.at("position"), 5 * kFramesPerSecond));
    ASSERT_TRUE(walk.at("arrived").get<bool>()) << "the walk to the desk was stopped: " << walk.dump();

    // The player reaches the spot and stays on it: no counter or shelf in the way.
    const engine::Json there = game.SendOk("state");
    const engine::Json at = there.at("player").at("position");
    EXPECT_LT(std::hypot(at.at(0).get<double>() - desk.at("position").at(0).get<double>(),
                         at.at(2).get<double>() - desk.at("position").at(2).get<double>()),
              desk.at("radius").get<double>());

    bool checkedIn = SomeGuestCheckedIn(there);
    int64_t frame = there.at("frame").get<int64_t>();
    while (!checkedIn && frame - startFrame < 5 * kFramesPerSecond) {
        game.SendOk("step 5");
        const engine::Json now = game.SendOk("state");
        checkedIn = SomeGuestCheckedIn(now);
        frame = now.at("frame").get<int64_t>();
    }
    EXPECT_TRUE(checkedIn) << "no guest was checked in within 5 s of the start (walk took "
                           << walk.at("frames") << " frames)";
    EXPECT_LE(frame - startFrame, 5 * kFramesPerSecond);
}

}  // namespace
