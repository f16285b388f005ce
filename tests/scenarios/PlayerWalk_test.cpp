/*
 * Drives one headless game through text commands and checks the replies: first the raw stick, then
 * whole walks that arrive or time out, and last commands that must be refused. The steps share one
 * game, so each starts where the previous one left the player.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace {

// Measured on the ground plane: elements 0 and 2 are compared with x and z, and element 1 is
// ignored.
double Distance(const engine::Json& position, double x, double z) {
    return std::hypot(position.at(0).get<double>() - x, position.at(2).get<double>() - z);
}

TEST(PlayerWalk, TheDriverSteersThePlayerWithTheJoystickAndLetsGo) {
    testsupport::TempDir data("hotel-walk");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    ASSERT_TRUE(game.SendOk("until playing == true max 600").at("met").get<bool>());
    game.SendOk("step 2");
    const engine::Json probe = game.Send("stick 0 1");
    ASSERT_TRUE(probe.at("ok").get<bool>()) << probe.dump();
    EXPECT_TRUE(probe.at("touched").get<bool>());
    EXPECT_EQ(game.SendOk("state").at("player").at("state"), "PlayerWalkState");
    EXPECT_EQ(game.SendOk("stick release").at("touched"), false);

    // An open spot of the lobby, clear of every zone, so the player ends idle there.
    const engine::Json walk = game.SendOk("walk -2 -6 max 900");
    EXPECT_TRUE(walk.at("arrived").get<bool>()) << walk.dump();
    const engine::Json state = game.SendOk("state");
    EXPECT_LT(Distance(state.at("player").at("position"), -2, -6), 0.5) << state.dump();
    EXPECT_EQ(state.at("player").at("state"), "PlayerIdleState");
    EXPECT_EQ(state.at("joystick").at("touched"), false);

    // Somewhere it cannot get to in a few frames: the wait runs out and says so.
    const engine::Json far = game.SendOk("walk 8 -15 max 10");
    // From near (-2, -6) the target is about 13.5 units off (10 across, 9 along), too far for ten
    // frames.
    EXPECT_FALSE(far.at("arrived").get<bool>());
    EXPECT_TRUE(far.at("timeout").get<bool>());
    EXPECT_EQ(far.at("frames"), 10);

    // "walk 40 40" is well formed yet must still be refused; the others have missing or unusable
    // arguments.
    for (const char* bad :
         {"walk", "walk 1", "walk a b", "walk 40 40", "stick 1", "touch up", "touch sideways 1 2", "click"}) {
        EXPECT_FALSE(game.Send(bad).at("ok").get<bool>()) << bad;
    }
}

}  // namespace
