#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/PlayThrough.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// Travel between hotels as a player does it: the first hotel at its last level (seeded: its
// play-through has a scenario of its own), its elevator bought, its doors opening as the player
// comes near, its zone opening the hotels panel, and the second hotel reached and left again.
namespace {

constexpr int64_t kWallet = 1500;
constexpr double kDoorDistance = 5.0;

// The first hotel with every area, room and toilet bought and at `level` (4 is its last).
void SeedFirstHotelAtItsLastLevel(testsupport::DriverClient& game, int level = 4) {
    game.SendOk("prefs set model string " + scenarios::ModelText(kWallet, 1));
    for (const char* id : {"Area2", "Area3", "Room1", "Room2", "Room3", "Room4", "Room5", "WC0", "WC1"})
        game.SendOk(std::string("prefs set IsPurchasedHotel1") + id + " int 1");
    game.SendOk("prefs set LvlHotel1Room0 int 2");
    game.SendOk("prefs set HotelLvl1 int " + std::to_string(level));
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);
    game.SendOk("advance 1.5");
}

// The cash the content gives on the first entry into a hotel.
int64_t StartPurse(int hotel) {
    const engine::Json config =
        scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "GameConfig.json");
    for (const engine::Json& entry : config.at("_hotels")) {
        if (entry.at("SceneIndex") == hotel) return entry.value("StartPurse", int64_t{0});
    }
    return 0;
}

double Distance(const engine::Json& a, const engine::Json& b) {
    const double dx = a.at(0).get<double>() - b.at(0).get<double>();
    const double dz = a.at(2).get<double>() - b.at(2).get<double>();
    return std::hypot(dx, dz);
}

// id → (bought, level) of every place.
std::map<std::string, std::pair<bool, int>> Purchases(const engine::Json& state) {
    std::map<std::string, std::pair<bool, int>> purchases;
    for (const engine::Json& place : state.at("places"))
        purchases[place.at("id")] = {place.at("bought").get<bool>(), place.at("lvl").get<int>()};
    return purchases;
}

// The slots of the open hotels panel by scene index, in the order the panel lists them.
std::vector<engine::Json> Slots(const engine::Json& state) {
    const engine::Json panel = scenarios::FindPanel(state, "HotelsHudView");
    if (panel.is_null()) throw std::runtime_error("the hotels panel is not open: " + state.dump());
    return panel.at("slots").get<std::vector<engine::Json>>();
}

class HotelTravel : public ::testing::Test {
protected:
    void Start() {
        _game = std::make_unique<testsupport::DriverClient>(HOTEL_BINARY,
                                                            testsupport::HeadlessDriverArgs(_data.Path()));
        scenarios::WaitUntilPlaying(*_game);
        _game->SendOk("advance 1.5");
    }
    engine::Json State() { return _game->SendOk("state"); }
    engine::Json Elevator() { return scenarios::HotelPlayer::Elevator(State()); }

    // Walks to a point and waits for the elevator's next once-a-second look at the player; returns
    // how far the player then stands from the elevator.
    double StandAt(const engine::Json& position) {
        _game->SendOk(scenarios::WalkCommand(position, 1200));
        _game->SendOk("advance 1.1");
        return Distance(State().at("player").at("position"), Elevator().at("position"));
    }

    testsupport::TempDir _data{"hotel-travel"};
    std::unique_ptr<testsupport::DriverClient> _game;
};

TEST_F(HotelTravel, TakesThePlayerToTheSecondHotelAndBackWithTheWalletAndEverythingBought) {
    Start();
    SeedFirstHotelAtItsLastLevel(*_game);
    engine::Json elevator = Elevator();
    ASSERT_EQ(elevator.at("state"), "ElevatorReadyToPurchaseState") << elevator.dump();
    EXPECT_EQ(elevator.at("label").at("info"), "NEW HOTEL");
    EXPECT_FALSE(elevator.at("doorsOpen").get<bool>());
    const int64_t price = elevator.at("price").get<int64_t>();
    ASSERT_LE(price, kWallet);

    // Bought in its zone, ten a frame.
    const engine::Json buy = scenarios::BuyZoneOf(State(), elevator.at("id"));
    ASSERT_FALSE(buy.is_null());
    _game->SendOk(scenarios::WalkCommand(buy.at("position"), 1200));
    _game->SendOk("advance " + std::to_string(static_cast<double>(price) / 10 / 60 + 1));
    elevator = Elevator();
    ASSERT_EQ(elevator.at("state"), "ElevatorPurchasedState") << elevator.dump();
    EXPECT_EQ(State().at("cash"), kWallet - price);
    EXPECT_FALSE(elevator.at("label").at("shown").get<bool>());

    // The doors open while the player is within 5 and close beyond.
    const engine::Json& at = elevator.at("position");
    const engine::Json near =
        engine::Json::array({at.at(0).get<double>() + 3.0, 0.0, at.at(2).get<double>() - 1.5});
    const engine::Json far = engine::Json::array({0.0, 0.0, at.at(2).get<double>() - 8.0});
    _game->SendOk("advance 1.1");
    EXPECT_TRUE(Elevator().at("doorsOpen").get<bool>()) << "the player stands in the buy zone";
    EXPECT_GT(StandAt(far), kDoorDistance);
    EXPECT_FALSE(Elevator().at("doorsOpen").get<bool>());
    EXPECT_LT(StandAt(near), kDoorDistance);
    EXPECT_TRUE(Elevator().at("doorsOpen").get<bool>());
    EXPECT_GT(StandAt(far), kDoorDistance);
    EXPECT_FALSE(Elevator().at("doorsOpen").get<bool>());

    // Its zone opens the hotels panel: here, the next hotel to travel to, the last one locked.
    const std::vector<engine::Json> inside = scenarios::ZonesOf(State(), elevator.at("id"), "ShowHud");
    ASSERT_EQ(inside.size(), 1u);
    _game->SendOk(scenarios::WalkCommand(inside.front().at("position"), 1200));
    std::vector<engine::Json> slots = Slots(scenarios::WaitForPanel(*_game, "HotelsHudView"));
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].at("sceneIndex"), 1);
    EXPECT_TRUE(slots[0].at("youAreHere").get<bool>());
    EXPECT_FALSE(slots[0].at("canTravel").get<bool>());
    EXPECT_EQ(slots[1].at("name"), "HotelSlot2");
    EXPECT_TRUE(slots[1].at("canTravel").get<bool>());
    EXPECT_EQ(slots[1].at("locked"), "");
    EXPECT_FALSE(slots[2].at("canTravel").get<bool>());
    EXPECT_EQ(slots[2].at("locked"), "Buy the elevator of " + slots[1].at("label").get<std::string>());
    EXPECT_FALSE(_game->Send("click TravelToHotel3").at("ok").get<bool>()) << "a locked hotel has no button";

    const engine::Json before = State();
    // The second hotel greets the player with its start purse, once.
    const int64_t wallet = before.at("cash").get<int64_t>() + StartPurse(2);
    _game->SendOk("click TravelToHotel2");
    EXPECT_TRUE(scenarios::PanelOpen(State(), "SplashScreenHudView"));
    scenarios::WaitUntilPlaying(*_game);
    engine::Json second = State();
    EXPECT_EQ(second.at("hotel"), 2);
    EXPECT_EQ(second.at("level"), 1);
    EXPECT_EQ(second.at("progress"), 0);
    EXPECT_EQ(second.at("cash"), wallet);
    EXPECT_FALSE(scenarios::GetPlace(second, "Hotel2Room1").at("bought").get<bool>());
    EXPECT_EQ(scenarios::HotelPlayer::Elevator(second).at("id"), "Hotel2Elevator3");

    // A restart comes back to the second hotel.
    EXPECT_EQ(_game->Close(), 0);
    Start();
    second = State();
    EXPECT_EQ(second.at("hotel"), 2);
    EXPECT_EQ(second.at("cash"), wallet);

    // Back through the gameplay bar's hotels button: everything bought in the first hotel is there.
    _game->SendOk("click HotelsButton");
    slots = Slots(scenarios::WaitForPanel(*_game, "HotelsHudView"));
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0].at("canTravel").get<bool>()) << "the first hotel is always open";
    EXPECT_TRUE(slots[1].at("youAreHere").get<bool>());
    EXPECT_FALSE(slots[2].at("canTravel").get<bool>());
    _game->SendOk("click TravelToHotel1");
    scenarios::WaitUntilPlaying(*_game);
    _game->SendOk("advance 1.5");
    const engine::Json first = State();
    EXPECT_EQ(first.at("hotel"), 1);
    EXPECT_EQ(first.at("level"), 4);
    EXPECT_EQ(first.at("cash"), wallet);
    EXPECT_EQ(Purchases(first), Purchases(before));
    EXPECT_EQ(scenarios::HotelPlayer::Elevator(first).at("state"), "ElevatorPurchasedState");
}

TEST_F(HotelTravel, IsNotForSaleBeforeTheLastLevelAndSaysWhichLevelOpensIt) {
    Start();
    SeedFirstHotelAtItsLastLevel(*_game, 3);
    const engine::Json elevator = Elevator();
    ASSERT_EQ(elevator.at("state"), "ElevatorWaitForLevelState") << elevator.dump();
    EXPECT_TRUE(elevator.at("label").at("shown").get<bool>());
    EXPECT_EQ(elevator.at("label").at("info"), "LEVEL 4");
    // A locked place's label is drawn for a player who comes to it, not across the hotel.
    const auto labelDrawn = [this] {
        const engine::Json state = State();
        for (const engine::Json& label : state.at("view").at("labels")) {
            const std::string path = label.at("path");
            if (path.find("Elevator") != std::string::npos && path.ends_with("/Label")) return true;
        }
        return false;
    };
    EXPECT_FALSE(labelDrawn());
    const int64_t wallet = State().at("cash").get<int64_t>();

    const engine::Json buy = scenarios::BuyZoneOf(State(), elevator.at("id"));
    ASSERT_FALSE(buy.is_null());
    _game->SendOk(scenarios::WalkCommand(buy.at("position"), 1200));
    _game->SendOk("advance 0.5");
    EXPECT_TRUE(labelDrawn()) << State().at("view").dump();
    const engine::Json state = State();
    EXPECT_EQ(state.at("player").at("state"), "PlayerPauseState");
    ASSERT_FALSE(state.at("notifications").empty());
    EXPECT_NE(state.at("notifications").back().get<std::string>().find(" 4 "), std::string::npos)
        << state.at("notifications").dump();
    EXPECT_EQ(state.at("cash"), wallet) << "nothing is paid for an elevator that is not for sale";
    EXPECT_EQ(Elevator().at("state"), "ElevatorWaitForLevelState");
}

}  // namespace
