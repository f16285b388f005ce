#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/HotelPlayer.h"
#include "support/TempDir.h"

// The hotels of the build list played one after the other from a fresh save, by the driver alone: each to its
// last level, its elevator bought and taken to the next; the last one's elevator says all hotels are open.
// The game time each hotel took is reported, so that content that plays slower shows up here. This runs for
// game hours and, on the virtual clock, minutes of wall time.
namespace {

// The hotels the game ships: the build list's scenes after the boot scene.
int HotelCount() {
    return static_cast<int>(scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "build.json")
                                .at("scenes")
                                .size()) -
           1;
}

constexpr double kBudgetPerHotel = 6 * 60 * 60;  // game seconds

TEST(AllHotels, ArePlayedToTheirLastLevelAndJoinedByTheirElevators) {
    testsupport::TempDir data("hotel-all-hotels");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("advance 1.5");  // the splash
    testsupport::HotelPlayer player(game);
    const int hotels = HotelCount();
    ASSERT_GE(hotels, 1);

    for (int hotel = 1; hotel <= hotels; ++hotel) {
        engine::Json state = player.State();
        ASSERT_EQ(state.at("hotel"), hotel);
        ASSERT_EQ(state.at("level"), 1) << "every hotel starts at its first level";
        const double arrived = state.at("time").get<double>();
        const int last = testsupport::HotelPlayer::LastLevel(state);

        state = player.PlayToLevel(last, arrived + kBudgetPerHotel);
        ASSERT_EQ(state.at("level"), last) << "hotel " << hotel << " was not completed: " << state.dump();
        const double completed = state.at("time").get<double>() - arrived;
        const std::string name = "hotel" + std::to_string(hotel);
        RecordProperty(name + "_game_time_seconds", std::to_string(completed));
        std::printf("[ game time ] hotel %d: %.0f s (%.1f min) of play to level %d; each level:", hotel,
                    completed, completed / 60, last);
        const std::vector<double>& levels = player.LevelTimes();
        for (size_t i = 1; i < levels.size(); ++i) std::printf(" %.0f", levels[i] - levels[i - 1]);
        std::printf(" s\n");

        const engine::Json elevator = testsupport::HotelPlayer::Elevator(state);
        if (hotel == hotels) {
            EXPECT_EQ(elevator.at("state"), "ElevatorNoHotelSceneState");
            EXPECT_EQ(elevator.at("label").at("info"), "ALL HOTELS OPEN");
            break;
        }
        state = player.PlayUntilElevatorBought(state.at("time").get<double>() + kBudgetPerHotel);
        ASSERT_TRUE(testsupport::HotelPlayer::Elevator(state).at("bought").get<bool>())
            << "the elevator of hotel " << hotel << " was not bought: " << state.dump();
        std::printf("[ game time ] hotel %d: %.0f s with its elevator bought\n", hotel,
                    state.at("time").get<double>() - arrived);
        EXPECT_GT(player.Refills(), 0);
        scenarios::LogLines(game);  // only the next hotel's loading is of interest
        player.TravelByElevator(hotel + 1);
        if (hotel + 1 == hotels) {
            const std::string missing =
                "Warning. Hotel Scene Index " + std::to_string(hotels + 1) + " not found in Build Settings";
            bool warned = false;
            for (const engine::Json& line : scenarios::LogLines(game))
                warned = warned || line.at("text") == missing;
            EXPECT_TRUE(warned) << "the last hotel's elevator leads nowhere and says so";
        }
    }
}

}  // namespace
