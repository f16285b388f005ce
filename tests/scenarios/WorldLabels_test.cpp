#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// World labels stay out of the way of the panel the player taps: over a few moments of play from a
// fresh save (walking the lobby, at the desk, buying the first room), none of the labels the game
// draws lies inside a button of the gameplay panel.
namespace {

struct Box {
    double x, y, width, height;
};

Box BoxOf(const engine::Json& reply) {
    return {reply.at("x").get<double>(), reply.at("y").get<double>(), reply.at("width").get<double>(),
            reply.at("height").get<double>()};
}

// Whether two boxes overlap by more than `slack` pixels each way.
bool Overlap(const Box& a, const Box& b, double slack) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

TEST(WorldLabels, NoneIsDrawnInsideTheGameplayPanelsButtons) {
    testsupport::TempDir data("hotel-world-labels");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("advance 1.5");  // the splash

    const std::vector<std::string> buttons = {"HotelsButton", "PlayersButton", "SettingsButton", "ShopButton",
                                              "BonusAdButton"};
    const std::vector<std::string> moments = {
        "advance 0.5",      "walk -4.5 -6 max 900",   "walk 4.5 -6 max 900", "walk -4 2 max 900",
        "walk 4 2 max 900", "walk -0.9 -2.7 max 900", "advance 3",           "walk 2.6 -2 max 900",
        "advance 2",        "walk 0 -8 max 900"};
    int drawn = 0;
    for (const std::string& moment : moments) {
        game.SendOk(moment);
        std::vector<std::pair<std::string, Box>> shown;
        for (const std::string& name : buttons) {
            const engine::Json reply = game.Send("locate " + name);
            if (reply.value("ok", false)) shown.emplace_back(name, BoxOf(reply));  // a hidden one is skipped
        }
        ASSERT_FALSE(shown.empty()) << moment;
        const engine::Json state = game.SendOk("state");
        for (const engine::Json& label : state.at("view").at("labels")) {
            ++drawn;
            for (const auto& [name, button] : shown) {
                EXPECT_FALSE(Overlap(BoxOf(label), button, 1.0))
                    << label.at("path") << " is drawn inside " << name << " after " << moment << ": "
                    << label.dump();
            }
        }
    }
    EXPECT_GT(drawn, 0) << "no world label was drawn at all";
}

}  // namespace
