#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// The second hotel's lobby machine through the real game: bought by the player, emptied by the
// guests leaving their rooms, refilled with a can carried from the utility room's shelf, and
// the game stopped and started again in between. A receptionist checks guests in and a cleaner
// makes the rooms ready, so the player only deals with the machine.
namespace {

const std::string kMachine = "Hotel2Soda0";

engine::Json Hotel2Config(const std::string& name) {
    return scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "configs" /
                                   "hotel2" / (name + ".json"));
}

class SodaMachines : public ::testing::Test {
protected:
    void SetUp() override {
        scenarios::WaitUntilPlaying(_game);
        const engine::Json config = Hotel2Config("soda0");
        const int target = config.at("TargetPurchaseProgress").get<int>();
        _game.SendOk("prefs set model string " + scenarios::ModelText(5000, 2));
        for (const std::string& pref :
             {"HotelProgress2 int " + std::to_string(target), std::string("IsPurchasedHotel2Room1 int 1"),
              std::string("LvlHotel2Reception0 int 2"), std::string("IsPurchasedHotel2Cleaner0 int 1")})
            _game.SendOk("prefs set " + pref);
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    engine::Json State() { return _game.SendOk("state"); }
    engine::Json Machine() { return scenarios::GetPlace(State(), kMachine); }

    engine::Json CanShelf() {
        const engine::Json utility = scenarios::GetPlace(State(), "Hotel2Utility0");
        for (const engine::Json& shelf : utility.at("shelves")) {
            if (shelf.at("inventory") == "SodaCan") return shelf.at("position");
        }
        throw std::runtime_error("the utility room has no shelf for cans");
    }

    // Runs the game half a second at a time until the machine's can count is `cans`, checking that
    // every drink sold on the way put the drink's price on the pile. False when it never gets there.
    bool SellDownTo(int cans, double seconds) {
        engine::Json machine = Machine();
        for (double waited = 0; waited < seconds && machine.at("cans").get<int>() > cans; waited += 0.5) {
            const int before = machine.at("cans").get<int>();
            const int64_t pile = machine.at("cash").get<int64_t>();
            _game.SendOk("advance 0.5");
            machine = Machine();
            const int sold = before - machine.at("cans").get<int>();
            EXPECT_EQ(machine.at("cash").get<int64_t>() - pile,
                      sold * machine.at("drinkPrice").get<int64_t>());
        }
        return machine.at("cans").get<int>() == cans;
    }

    testsupport::TempDir _data{"hotel-soda"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(SodaMachines, SellDrinksUntilEmptyTakeACarriedCanAndKeepTheirCansPileAndTheCarriedCanOverARestart) {
    engine::Json machine = Machine();
    ASSERT_EQ(machine.at("state"), "SodaReadyToPurchaseState");
    EXPECT_EQ(machine.at("label").at("info"), "SODA");
    _game.SendOk(scenarios::WalkCommand(scenarios::BuyZoneOf(State(), kMachine).at("position"), 1200));
    _game.SendOk("until places." + std::to_string(scenarios::PlaceIndex(State(), kMachine)) +
                 ".bought==true max 1200");
    scenarios::TendPanels(_game, true);
    machine = Machine();
    ASSERT_EQ(machine.at("state"), "SodaPurchasedState");
    const int capacity = machine.at("capacity").get<int>();
    ASSERT_EQ(machine.at("cans"), capacity);

    // Out of the buy zone, clear of the pile: the player waits at the shelf while guests buy.
    const engine::Json shelf = CanShelf();
    _game.SendOk(scenarios::WalkCommand(shelf, 1200));
    ASSERT_TRUE(SellDownTo(0, 240)) << Machine().dump();
    const int64_t pile = Machine().at("cash").get<int64_t>();
    EXPECT_EQ(pile, capacity * Machine().at("drinkPrice").get<int64_t>());
    const engine::Json slot = Machine().at("slot");
    EXPECT_EQ(scenarios::ZonesOf(State(), kMachine, "DropInventory").size(), 1u)
        << "an empty machine registers its slot for cans";

    // One stop at the shelf: one can on the player's back, saved.
    _game.SendOk("step 30");
    EXPECT_EQ(State().at("player").at("carrying"), engine::Json::array({"SodaCan"}));

    _game.SendOk("reload");
    scenarios::WaitUntilPlaying(_game);
    machine = Machine();
    EXPECT_EQ(machine.at("state"), "SodaPurchasedState");
    EXPECT_EQ(machine.at("cans"), 0);
    EXPECT_EQ(machine.at("cash"), pile);
    EXPECT_EQ(State().at("player").at("carrying"), engine::Json::array({"SodaCan"}));

    // The can goes into the machine, which is full again; the next guest out of a room buys.
    _game.SendOk(scenarios::WalkCommand(slot, 1200));
    _game.SendOk("step 60");
    machine = Machine();
    EXPECT_EQ(machine.at("cans"), capacity);
    EXPECT_EQ(State().at("player").at("carrying"), engine::Json::array());
    _game.SendOk(scenarios::WalkCommand(shelf, 1200));
    EXPECT_TRUE(SellDownTo(capacity - 1, 120)) << Machine().dump();
    EXPECT_EQ(Machine().at("cash").get<int64_t>(), pile + Machine().at("drinkPrice").get<int64_t>());
}

// A level up holds more cans and sells dearer; an empty machine given room by it is open again.
// What is paid towards an upgrade is kept over a restart.
TEST(SodaMachineUpgrade, RaisesTheDrinksPriceAndTheCansItHoldsAndKeepsWhatWasPaidTowardsIt) {
    testsupport::TempDir data{"hotel-soda-upgrade"};
    testsupport::DriverClient game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path())};
    scenarios::WaitUntilPlaying(game);
    const engine::Json config = Hotel2Config("soda0");
    const engine::Json& next = config.at("Lvls").at(1);
    const int64_t price = next.at("PriceUpdate").get<int64_t>();
    const int sold = config.at("Lvls").at(0).at("Capacity").get<int>();
    game.SendOk("prefs set model string " + scenarios::ModelText(price / 2, 2));
    for (const std::string& pref :
         {"HotelProgress2 int " + std::to_string(next.at("TargetUpdateProgress").get<int>()),
          std::string("IsPurchasedHotel2Soda0 int 1"),
          "VisitsCountHotel2Soda0DropInventory0 int " + std::to_string(sold)})
        game.SendOk("prefs set " + pref);
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);
    engine::Json state = game.SendOk("state");
    ASSERT_EQ(scenarios::GetPlace(state, kMachine).at("cans"), 0);
    ASSERT_EQ(scenarios::ZonesOf(state, kMachine, "DropInventory").size(), 1u);

    // Half the price paid, then a restart: the rest is still owed, and paid.
    game.SendOk(scenarios::WalkCommand(scenarios::BuyZoneOf(state, kMachine).at("position"), 1200));
    game.SendOk("advance 2");
    EXPECT_EQ(game.SendOk("state").at("cash"), 0);
    game.SendOk("prefs set model string " + scenarios::ModelText(price, 2));
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);
    EXPECT_EQ(scenarios::GetPlace(game.SendOk("state"), kMachine).at("priceUpdate"), price - price / 2);
    game.SendOk(
        scenarios::WalkCommand(scenarios::BuyZoneOf(game.SendOk("state"), kMachine).at("position"), 1200));
    game.SendOk("advance 2");
    state = game.SendOk("state");
    const engine::Json machine = scenarios::GetPlace(state, kMachine);
    EXPECT_EQ(machine.at("lvl"), 1);
    EXPECT_EQ(state.at("cash"), price / 2);
    EXPECT_EQ(machine.at("capacity"), next.at("Capacity"));
    EXPECT_EQ(machine.at("drinkPrice"), next.at("DrinkPrice"));
    EXPECT_EQ(machine.at("cans"), next.at("Capacity").get<int>() - sold);
    EXPECT_TRUE(scenarios::ZonesOf(state, kMachine, "DropInventory").empty()) << "it has cans again";
}

// The first-minutes guide of the second hotel: an empty machine sends the player for cans and then
// to the machine, but an empty cabin comes first.
TEST(SodaMachineGuide, SendsThePlayerForCansThenToTheEmptyMachineAfterAnyEmptyCabin) {
    testsupport::TempDir data{"hotel-soda-guide"};
    testsupport::DriverClient game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path())};
    scenarios::WaitUntilPlaying(game);
    game.SendOk("prefs set model string " + scenarios::ModelText(0, 2));
    const int target = Hotel2Config("soda0").at("TargetPurchaseProgress").get<int>();
    const int cans = Hotel2Config("soda0").at("Lvls").at(0).at("Capacity").get<int>();
    for (const std::string& pref :
         {"HotelProgress2 int " + std::to_string(target), std::string("IsPurchasedHotel2Soda0 int 1"),
          std::string("IsPurchasedHotel2WC0 int 1"),
          "VisitsCountHotel2Soda0DropInventory0 int " + std::to_string(cans)})
        game.SendOk("prefs set " + pref);
    for (int i = 0; i < 3; ++i)
        game.SendOk("prefs set VisitsCountHotel2WC0DropInventory" + std::to_string(i) + " int 9");
    auto reload = [&game] {
        game.SendOk("reload");
        scenarios::WaitUntilPlaying(game);
        game.SendOk("advance 1.5");
        return game.SendOk("state").at("guide");
    };
    engine::Json guide = reload();
    ASSERT_TRUE(guide.at("active").get<bool>());
    EXPECT_EQ(guide.at("hint"), "Fetch toilet paper") << guide.dump();

    for (int i = 0; i < 3; ++i)
        game.SendOk("prefs set VisitsCountHotel2WC0DropInventory" + std::to_string(i) + " int 0");
    guide = reload();
    EXPECT_EQ(guide.at("step"), "Fetch") << guide.dump();
    EXPECT_EQ(guide.at("hint"), "Fetch soda cans");
    EXPECT_EQ(guide.at("owner"), "Hotel2Utility0");
    const engine::Json reply = game.SendOk(scenarios::WalkCommand(guide.at("target"), 2000));
    ASSERT_TRUE(reply.at("arrived").get<bool>()) << reply.dump();
    game.SendOk("advance 0.5");
    guide = game.SendOk("state").at("guide");
    EXPECT_EQ(guide.at("step"), "Refill") << guide.dump();
    EXPECT_EQ(guide.at("hint"), "Refill the empty soda machine");
    EXPECT_EQ(guide.at("owner"), kMachine);
}

// The second hotel's loader carries what its first empty target takes: alone, with no toilet to
// serve, it keeps the machine in cans, so the machine never stands empty for long while the shelf
// has cans (its supply never runs out).
TEST(SodaMachineLoader, KeepsAMachineStockedForTenMinutesWithNoWaitOverAMinute) {
    testsupport::TempDir data{"hotel-soda-loader"};
    testsupport::DriverClient game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path())};
    scenarios::WaitUntilPlaying(game);
    game.SendOk("prefs set model string " + scenarios::ModelText(0, 2));
    const int target = Hotel2Config("soda0").at("TargetPurchaseProgress").get<int>();
    for (const std::string& pref :
         {"HotelProgress2 int " + std::to_string(target), std::string("IsPurchasedHotel2Room1 int 1"),
          std::string("LvlHotel2Reception0 int 2"), std::string("IsPurchasedHotel2Cleaner0 int 1"),
          std::string("IsPurchasedHotel2Soda0 int 1"), std::string("IsPurchasedHotel2Loader0 int 1")})
        game.SendOk("prefs set " + pref);
    game.SendOk("reload");
    scenarios::WaitUntilPlaying(game);

    int sold = 0;
    int refills = 0;
    int previous = scenarios::GetPlace(game.SendOk("state"), kMachine).at("cans").get<int>();
    double emptySince = -1;
    double longestEmpty = 0;
    for (double time = 0; time < 600; time += 1) {
        game.SendOk("advance 1");
        const int cans = scenarios::GetPlace(game.SendOk("state"), kMachine).at("cans").get<int>();
        sold += std::max(0, previous - cans);
        refills += cans > previous ? 1 : 0;
        previous = cans;
        if (cans > 0) {
            emptySince = -1;
        } else if (emptySince < 0) {
            emptySince = time;
        } else {
            longestEmpty = std::max(longestEmpty, time - emptySince);
        }
    }
    EXPECT_GT(refills, 1) << "the loader refilled the machine more than once";
    EXPECT_GT(sold, scenarios::GetPlace(game.SendOk("state"), kMachine).at("capacity").get<int>());
    EXPECT_LE(longestEmpty, 60.0) << "sold " << sold << ", refilled " << refills << " times";
    RecordProperty("drinks_sold", sold);
    RecordProperty("longest_empty_seconds", static_cast<int>(longestEmpty));
}

}  // namespace
