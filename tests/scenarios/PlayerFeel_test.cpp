#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> ArgsWithSize(const std::string& dataDir, const std::string& size) {
    std::vector<std::string> args = testsupport::HeadlessDriverArgs(dataDir);
    args.push_back("--size");
    args.push_back(size);
    return args;
}

double Coordinate(const engine::Json& position, size_t axis) {
    return position.at(axis).get<double>();
}

TEST(StandingStillOnAPile, CollectsItWithoutAStep) {
    testsupport::TempDir data("hotel-still-pile");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    // The player starts beside the desk, on the drawn pile; cash saved on it from the last visit
    // is there at once.
    const engine::Json spawn = game.SendOk("state").at("player").at("position");
    game.SendOk("prefs set CashHotel1Reception0 string 12");
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);
    game.SendOk("step 30");
    const engine::Json after = game.SendOk("state");
    EXPECT_EQ(after.at("player").at("position"), spawn);
    EXPECT_EQ(scenarios::GetPlace(after, "Hotel1Reception0").at("cash"), 0) << after.dump();
    EXPECT_EQ(after.at("cash").get<int64_t>(), scenarios::DefaultCash() + 12);
}

TEST(TheStickUnderTheFinger, SteersFromWhereTheFingerTouchedDownThroughAHold) {
    testsupport::TempDir data("hotel-stick-finger");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("step 2");
    const engine::Json start = game.SendOk("state").at("player").at("position");
    // Down in the lower middle of the 1080x1920 screen, one move far to the right, then held.
    game.SendOk("touch down 540 500");
    game.SendOk("step 1");
    game.SendOk("touch move 640 500");
    game.SendOk("step 60");
    const engine::Json held = game.SendOk("state");
    EXPECT_TRUE(held.at("joystick").at("touched").get<bool>());
    EXPECT_EQ(held.at("player").at("state"), "PlayerWalkState");
    const engine::Json end = held.at("player").at("position");
    EXPECT_GT(
        std::hypot(Coordinate(end, 0) - Coordinate(start, 0), Coordinate(end, 2) - Coordinate(start, 2)), 1.0)
        << "the player did not walk during the hold: " << held.dump();
    game.SendOk("touch up");
    game.SendOk("step 1");
    EXPECT_FALSE(game.SendOk("state").at("joystick").at("touched").get<bool>());
}

// Where a world point is drawn, from the camera's view-projection in the state.
bool Project(const engine::Json& camera, const engine::Json& position, double& x, double& y) {
    const engine::Json& m = camera.at("viewProjection");
    const double point[4] = {Coordinate(position, 0), Coordinate(position, 1), Coordinate(position, 2), 1.0};
    double clip[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            clip[row] += m.at(column * 4 + row).get<double>() * point[column];
    if (clip[3] <= 0.0) return false;
    x = (clip[0] / clip[3] + 1.0) * 0.5 * camera.at("screen").at(0).get<double>();
    y = (clip[1] / clip[3] + 1.0) * 0.5 * camera.at("screen").at(1).get<double>();
    return true;
}

class FramingAtTheDesk : public ::testing::TestWithParam<const char*> {};

TEST_P(FramingAtTheDesk, ShowsEveryPlaceOfTheFirstAreaOnScreenAndClearOfTheButtons) {
    testsupport::TempDir data("hotel-framing");
    testsupport::DriverClient game(HOTEL_BINARY, ArgsWithSize(data.Path(), GetParam()));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("step 2");
    const engine::Json start = game.SendOk("state");
    engine::Json desk;
    for (const engine::Json& zone : start.at("zones"))
        if (zone.at("type") == "ReceptionDesk") desk = zone.at("position");
    ASSERT_FALSE(desk.is_null());
    game.SendOk("walk " + std::to_string(Coordinate(desk, 0)) + " " + std::to_string(Coordinate(desk, 2)));
    game.SendOk("advance 4");  // the camera settles
    const engine::Json state = game.SendOk("state");
    const engine::Json& camera = state.at("view").at("camera");
    const double width = camera.at("screen").at(0).get<double>();
    const double height = camera.at("screen").at(1).get<double>();
    int checked = 0;
    for (const engine::Json& place : state.at("places")) {
        const int area = place.at("area").get<int>();
        if (place.at("type") == "Area" || area > 1) continue;
        double x = 0, y = 0;
        ASSERT_TRUE(Project(camera, place.at("position"), x, y)) << place.dump();
        const std::string id = place.at("id");
        EXPECT_TRUE(x >= 0 && x <= width && y >= 0 && y <= height) << id << " at " << x << "," << y;
        for (const engine::Json& button : state.at("view").at("buttons")) {
            const double left = button.at("x"), bottom = button.at("y");
            const bool under = x >= left && x <= left + button.at("width").get<double>() && y >= bottom &&
                               y <= bottom + button.at("height").get<double>();
            EXPECT_FALSE(under) << id << " is under " << button.at("path");
        }
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletScreens, FramingAtTheDesk,
                         ::testing::Values("540x960", "1080x1920", "1080x2340", "720x960"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
