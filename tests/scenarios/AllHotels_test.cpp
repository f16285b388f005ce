#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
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

// What each soda machine did while the hotels were played: when it was bought, the drinks it sold
// (each can it lost), what they brought in, and how long after its purchase they had paid its price.
class SodaPacing {
public:
    void Observe(const engine::Json& state) {
        const double time = state.at("time").get<double>();
        for (const engine::Json& place : state.at("places")) {
            if (place.at("type") != "Soda") continue;
            Machine& machine = _machines[place.at("id").get<std::string>()];
            if (machine.price == 0 && !place.at("bought").get<bool>())
                machine.price = place.at("price").get<std::int64_t>();
            if (!place.at("bought").get<bool>()) continue;
            if (machine.boughtAt < 0) {
                machine.boughtAt = time;
                machine.cans = place.at("cans").get<int>();
            }
            const int cans = place.at("cans").get<int>();
            machine.reserved = place.at("reserved").get<int>();
            const int sold = std::max(0, machine.cans - cans);
            machine.cans = cans;
            machine.sold += sold;
            machine.earned += sold * place.at("drinkPrice").get<std::int64_t>();
            if (machine.paidBackAfter < 0 && machine.price > 0 && machine.earned >= machine.price)
                machine.paidBackAfter = time - machine.boughtAt;
        }
    }

    // One line per machine of `hotel` ("Hotel2Soda0" and so on).
    void Print(int hotel, double arrived) const {
        const std::string prefix = "Hotel" + std::to_string(hotel) + "Soda";
        for (const auto& [id, machine] : _machines) {
            if (id.rfind(prefix, 0) != 0) continue;
            if (machine.boughtAt < 0) {
                std::printf("[ soda      ] %s: not bought\n", id.c_str());
                continue;
            }
            std::printf(
                "[ soda      ] %s: price %lld, bought after %.0f s, %d drinks for %lld (%d cans left, %d "
                "kept for "
                "guests on the way), paid back %s\n",
                id.c_str(), static_cast<long long>(machine.price), machine.boughtAt - arrived, machine.sold,
                static_cast<long long>(machine.earned), machine.cans, machine.reserved,
                machine.paidBackAfter < 0
                    ? "not yet"
                    : ("after " + std::to_string(static_cast<int>(machine.paidBackAfter)) + " s").c_str());
        }
    }

private:
    struct Machine {
        std::int64_t price = 0;
        double boughtAt = -1;
        int cans = 0;
        int sold = 0;
        std::int64_t earned = 0;
        double paidBackAfter = -1;
        int reserved = 0;
    };
    std::map<std::string, Machine> _machines;
};

TEST(AllHotels, ArePlayedToTheirLastLevelAndJoinedByTheirElevators) {
    testsupport::TempDir data("hotel-all-hotels");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("advance 1.5");  // the splash
    SodaPacing soda;
    testsupport::PlayerOptions options;
    options.observer = [&soda](const engine::Json& state) { soda.Observe(state); };
    testsupport::HotelPlayer player(game, options);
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
            soda.Print(hotel, arrived);
            break;
        }
        state = player.PlayUntilElevatorBought(state.at("time").get<double>() + kBudgetPerHotel);
        ASSERT_TRUE(testsupport::HotelPlayer::Elevator(state).at("bought").get<bool>())
            << "the elevator of hotel " << hotel << " was not bought: " << state.dump();
        std::printf("[ game time ] hotel %d: %.0f s with its elevator bought\n", hotel,
                    state.at("time").get<double>() - arrived);
        soda.Print(hotel, arrived);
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
