/*
 * Checks how the game feels to the player: money is collected while standing still, the touch
 * stick steers through a hold, and the view from the desk keeps the first places visible. These
 * tests run the game through the driver and measure positions in its state. The pile check needs
 * no running game: it reads the scene and config files and compares sizes. Project links the two
 * spaces, turning a place's world position into the screen pixels in which buttons are given.
 */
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

// Axis 0 and axis 2 span the floor and axis 1 is height, so walks and distances use 0 and 2.
double Coordinate(const engine::Json& position, size_t axis) {
    return position.at(axis).get<double>();
}

TEST(StandingStillOnAPile, CollectsWhatLandsOnItWithoutAStep) {
    testsupport::TempDir data("hotel-still-pile");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    // A receptionist checks guests in while the player stands still on the reception's pile.
    game.SendOk("prefs set LvlHotel1Reception0 int 1");
    game.SendOk("prefs set IsPurchasedHotel1Room1 int 1");
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);
    const engine::Json start = game.SendOk("state");
    // Stays null unless a zone matches, which the assert below turns into a clear failure instead
    // of a walk to nowhere.
    engine::Json pile;
    for (const engine::Json& zone : start.at("zones"))
        if (zone.at("type") == "CashPile" && zone.at("owner") == "Hotel1Reception0")
            pile = zone.at("position");
    ASSERT_FALSE(pile.is_null());
    game.SendOk("walk " + std::to_string(Coordinate(pile, 0)) + " " + std::to_string(Coordinate(pile, 2)));
    // The baseline is taken after the walk, so anything collected on the way is already in its
    // cash.
    const engine::Json standing = game.SendOk("state");
    game.SendOk("advance 3");  // the desk checks in a guest a second
    const engine::Json after = game.SendOk("state");
    // An unchanged position proves that the money was picked up without a step.
    EXPECT_EQ(after.at("player").at("position"), standing.at("player").at("position"));
    EXPECT_EQ(scenarios::GetPlace(after, "Hotel1Reception0").at("cash"), 0) << after.dump();
    // Exactly two fees, one for each of rooms 0 and 1.
    EXPECT_EQ(after.at("cash").get<int64_t>(), standing.at("cash").get<int64_t>() +
                                                   scenarios::RoomFee(0, "EntranceFee") +
                                                   scenarios::RoomFee(1, "EntranceFee"));
}

TEST(ADrawnPile, LiesWithinTheReachOfAFigureStandingOnAnyOfIt) {
    // A figure (0.3 m across its middle) that covers any of a pile's mark collects it: the mark
    // reaches no further than the collecting radius less the figure's half-width.
    constexpr double kFigureRadius = 0.3;
    // Read from the game's own config, so the check follows when the radius is tuned.
    const double reach =
        scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "GameConfig.json")
            .at("CashPileRadius")
            .get<double>();
    int piles = 0;
    for (const char* hotel : {"Hotel1", "Hotel2", "Hotel3"}) {
        const engine::Json scene = scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) /
                                                           "scenes" / (std::string(hotel) + ".json"));
        // A stack of nodes still to visit, which finds piles at any depth without recursion. The
        // pointers lead into scene, which outlives the loop and is not changed.
        std::vector<const engine::Json*> open{&scene};
        while (!open.empty()) {
            const engine::Json& object = *open.back();
            open.pop_back();
            if (object.is_object() && object.contains("components")) {
                for (const engine::Json& component : object.at("components")) {
                    if (component.value("type", "") != "CashPileView") continue;
                    for (const engine::Json& child : object.at("children")) {
                        if (child.value("name", "") != "Marker") continue;
                        // The size is a full width, so half of it is the radius. A mark 1.8 wide
                        // gives 0.9, and with the figure's 0.3 the reach must be at least 1.2; the
                        // tiny allowance absorbs rounding.
                        const double radius = child.at("components").at(0).at("size").at(0).get<double>() / 2;
                        EXPECT_LE(radius + kFigureRadius, reach + 1e-6)
                            << hotel << " " << object.value("name", "");
                        ++piles;
                    }
                }
            }
            if (object.is_object()) {
                // Descends into every nested value, whatever its key, so the search does not
                // depend on how the scene nests its objects.
                for (const auto& [key, value] : object.items())
                    if (value.is_array() || value.is_object()) open.push_back(&value);
            } else if (object.is_array()) {
                for (const engine::Json& item : object) open.push_back(&item);
            }
        }
    }
    // Without a count, a renamed component or marker would let the test pass having compared
    // nothing.
    EXPECT_GT(piles, 10);
}

TEST(TheStickUnderTheFinger, SteersFromWhereTheFingerTouchedDownThroughAHold) {
    testsupport::TempDir data("hotel-stick-finger");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("step 2");
    const engine::Json start = game.SendOk("state").at("player").at("position");
    // Down in the lower middle of the 1080x1920 screen, one move far to the right, then held.
    game.SendOk("touch down 540 500");
    // A step between touching down and moving lets the game see the starting point in a frame of
    // its own.
    game.SendOk("step 1");
    game.SendOk("touch move 640 500");
    // No touch command is sent during these steps, so the walk has to come from the held finger
    // alone.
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
    // The matrix is stored column by column: row 0 of column 3 is at index 12.
    const engine::Json& m = camera.at("viewProjection");
    const double point[4] = {Coordinate(position, 0), Coordinate(position, 1), Coordinate(position, 2), 1.0};
    double clip[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            clip[row] += m.at(column * 4 + row).get<double>() * point[column];
    // A point with w at or below zero lies behind the camera, and dividing by it would give a
    // false screen position. x and y are left as they were.
    if (clip[3] <= 0.0) return false;
    // Maps -1..1 to pixels: on a screen 1080 wide, 0 lands at 540 and 0.5 at 810. y grows upwards,
    // like the buttons' bottom edges below.
    x = (clip[0] / clip[3] + 1.0) * 0.5 * camera.at("screen").at(0).get<double>();
    y = (clip[1] / clip[3] + 1.0) * 0.5 * camera.at("screen").at(1).get<double>();
    return true;
}

// The parameter is the screen size as "WIDTHxHEIGHT", passed on to the game's --size argument.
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
        // Areas themselves are skipped, as are places of area 2 and above, which need not be in
        // view from the desk.
        if (place.at("type") == "Area" || area > 1) continue;
        double x = 0, y = 0;
        ASSERT_TRUE(Project(camera, place.at("position"), x, y)) << place.dump();
        const std::string id = place.at("id");
        EXPECT_TRUE(x >= 0 && x <= width && y >= 0 && y <= height) << id << " at " << x << "," << y;
        for (const engine::Json& button : state.at("view").at("buttons")) {
            // A button's x and y are its lower left corner: one at x 40 with a width of 120 covers
            // 40 to 160.
            const double left = button.at("x"), bottom = button.at("y");
            const bool under = x >= left && x <= left + button.at("width").get<double>() && y >= bottom &&
                               y <= bottom + button.at("height").get<double>();
            EXPECT_FALSE(under) << id << " is under " << button.at("path");
        }
        ++checked;
    }
    // Guards against a pass in which the filter above left nothing to check.
    EXPECT_GE(checked, 4);
}

// The size doubles as the test's name, which works because it holds just letters and digits;
// googletest does not accept characters such as a dash there.
INSTANTIATE_TEST_SUITE_P(PhoneAndTabletScreens, FramingAtTheDesk,
                         ::testing::Values("540x960", "1080x1920", "1080x2340", "720x960"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
