#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/PlayThrough.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// Entering a hotel, however it happens (travel, a restart, a reload), puts the player on the hotel's
// start in its lobby, with the camera on it; and a bought elevator's zone opens the hotels panel on
// every stop.
namespace {

constexpr int64_t kWallet = 1500;

// The start marker of a hotel's scene: [x, y, z] and its yaw.
struct Start {
    engine::Json position;
    double yaw = 0;
};

Start StartOf(int hotel) {
    const engine::Json scene = scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "scenes" /
                                                       ("Hotel" + std::to_string(hotel) + ".json"));
    for (const engine::Json& child : scene.at("objects").at(0).at("children")) {
        if (child.at("name") == "PlayerStart") {
            const engine::Json& transform = child.at("transform");
            return {transform.at("position"),
                    transform.value("rotation", engine::Json::array({0, 0, 0})).at(1)};
        }
    }
    throw std::runtime_error("hotel " + std::to_string(hotel) + " has no PlayerStart");
}

double FlatDistance(const engine::Json& a, const engine::Json& b) {
    return std::hypot(a.at(0).get<double>() - b.at(0).get<double>(),
                      a.at(2).get<double>() - b.at(2).get<double>());
}

class Arrival : public ::testing::Test {
protected:
    void Start() {
        _game = std::make_unique<testsupport::DriverClient>(HOTEL_BINARY,
                                                            testsupport::HeadlessDriverArgs(_data.Path()));
        scenarios::WaitUntilPlaying(*_game);
    }
    engine::Json State() { return _game->SendOk("state"); }

    // The first hotel finished and its elevator bought, the player left far from the lobby.
    void SeedFirstHotelWithItsElevator() {
        _game->SendOk("prefs set model string " + scenarios::ModelText(kWallet, 1));
        for (const char* id :
             {"Area2", "Area3", "Room1", "Room2", "Room3", "Room4", "Room5", "WC0", "WC1", "Elevator2"})
            _game->SendOk(std::string("prefs set IsPurchasedHotel1") + id + " int 1");
        _game->SendOk("prefs set HotelLvl1 int 4");
        _game->SendOk("reload");
        scenarios::WaitUntilPlaying(*_game);
        _game->SendOk("advance 1.5");
    }

    // The player stands on the hotel's start, turned its way, the camera over it, and the floor
    // under it walkable: a short push of the stick moves it a short way, not onto a far floor.
    void ExpectOnTheStartOf(int hotel, const std::string& when) {
        SCOPED_TRACE(when);
        const struct Start start = StartOf(hotel);
        engine::Json state = State();
        ASSERT_EQ(state.at("hotel"), hotel);
        const engine::Json& player = state.at("player").at("position");
        EXPECT_LT(FlatDistance(player, start.position), 0.05) << player.dump();
        EXPECT_LT(FlatDistance(state.at("view").at("camera").at("position"), player), 0.5)
            << "the camera is framed on the player from the first frame: " << state.at("view").dump();
        EXPECT_TRUE(scenarios::PanelOpen(state, "SplashScreenHudView"))
            << "all of it before the splash lifts";

        _game->SendOk("advance 1.5");
        _game->SendOk("stick 0 1");
        _game->SendOk("step 12");
        _game->SendOk("stick release");
        _game->SendOk("step 1");
        const engine::Json moved = State().at("player").at("position");
        const double step = FlatDistance(moved, start.position);
        EXPECT_GT(step, 0.05) << "the player can walk from its start";
        EXPECT_LT(step, 1.5) << "the start lies on the hotel's floor: " << moved.dump();
    }

    testsupport::TempDir _data{"hotel-arrival"};
    std::unique_ptr<testsupport::DriverClient> _game;
};

TEST_F(Arrival, PutsThePlayerOnTheHotelsStartOnEveryEntry) {
    Start();
    ExpectOnTheStartOf(1, "a new game");

    SeedFirstHotelWithItsElevator();
    // Far from the lobby, by the elevator, where the second hotel has no floor.
    _game->SendOk("walk -6.5 18.5 max 1800");
    _game->SendOk("click HotelsButton");
    scenarios::WaitForPanel(*_game, "HotelsHudView");
    _game->SendOk("click TravelToHotel2");
    const engine::Json arrived = _game->SendOk("until hotel==2 max 600");
    ASSERT_TRUE(arrived.value("met", false)) << arrived.dump();
    scenarios::WaitUntilPlaying(*_game);
    ExpectOnTheStartOf(2, "travel by the hotels panel");

    _game->SendOk("walk 0 6 max 1200");
    _game->SendOk("reload");
    scenarios::WaitUntilPlaying(*_game);
    ExpectOnTheStartOf(2, "a reload");

    _game->SendOk("walk 5 -6 max 1200");
    EXPECT_EQ(_game->Close(), 0);
    Start();
    ExpectOnTheStartOf(2, "a restart");
}

TEST_F(Arrival, TheElevatorsZoneOpensTheHotelsPanelOnEveryStopButNotAgainWhileStillOnIt) {
    Start();
    SeedFirstHotelWithItsElevator();
    const engine::Json state = State();
    const std::string id = scenarios::HotelPlayer::Elevator(state).at("id");
    const std::vector<engine::Json> zones = scenarios::ZonesOf(state, id, "ShowHud");
    ASSERT_EQ(zones.size(), 1u) << state.dump();
    const engine::Json centre = zones.front().at("position");
    const double radius = zones.front().at("radius").get<double>();
    const double x = centre.at(0).get<double>();
    const double z = centre.at(2).get<double>();
    const auto walk = [&](double toX, double toZ) {
        _game->SendOk("walk " + std::to_string(toX) + " " + std::to_string(toZ) + " max 1800");
    };

    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        // Onto the zone from its south side, just inside its edge.
        walk(x, z - radius * 0.6);
        scenarios::WaitForPanel(*_game, "HotelsHudView");
        _game->SendOk("click CloseHotels");
        _game->SendOk("advance 1");
        EXPECT_FALSE(scenarios::PanelOpen(State(), "HotelsHudView"))
            << "closed while on the zone, it stays closed";
        // A step along the edge, still inside: the panel does not come back.
        walk(x + radius * 0.3, z - radius * 0.6);
        _game->SendOk("advance 1");
        EXPECT_FALSE(scenarios::PanelOpen(State(), "HotelsHudView"));
        // Off the zone, just past its edge, and back on.
        walk(x, z - radius * 1.4);
        _game->SendOk("advance 0.5");
        EXPECT_FALSE(scenarios::PanelOpen(State(), "HotelsHudView"));
    }
}

}  // namespace
