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

    // The desk's serving spot nearest the player.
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

    // The stick held straight at the spot (the camera looks north, so up on the stick is +z), let go
    // once the player stands in it: nothing may stop the walk on the way.
    const double dx = desk.at("position").at(0).get<double>() - spawn.at(0).get<double>();
    const double dz = desk.at("position").at(2).get<double>() - spawn.at(2).get<double>();
    const double radius = desk.at("radius").get<double>();
    game.SendOk("stick " + std::to_string(dx / nearest) + " " + std::to_string(dz / nearest));
    engine::Json there = game.SendOk("state");
    auto distanceToDesk = [&](const engine::Json& state) {
        const engine::Json at = state.at("player").at("position");
        return std::hypot(at.at(0).get<double>() - desk.at("position").at(0).get<double>(),
                          at.at(2).get<double>() - desk.at("position").at(2).get<double>());
    };
    while (distanceToDesk(there) > radius / 2 &&
           there.at("frame").get<int64_t>() - startFrame < 5 * kFramesPerSecond) {
        game.SendOk("step 1");
        there = game.SendOk("state");
    }
    game.SendOk("stick release");
    there = game.SendOk("state");
    ASSERT_LT(distanceToDesk(there), radius) << "the walk straight at the desk stopped short of its spot at "
                                             << there.at("player").at("position").dump();

    bool checkedIn = SomeGuestCheckedIn(there);
    int64_t frame = there.at("frame").get<int64_t>();
    while (!checkedIn && frame - startFrame < 5 * kFramesPerSecond) {
        game.SendOk("step 5");
        const engine::Json now = game.SendOk("state");
        checkedIn = SomeGuestCheckedIn(now);
        frame = now.at("frame").get<int64_t>();
    }
    EXPECT_TRUE(checkedIn) << "no guest was checked in within 5 s of the start";
    EXPECT_LE(frame - startFrame, 5 * kFramesPerSecond);
}

}  // namespace
