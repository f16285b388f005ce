#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// A room upgrade bought by walking into its zone, and the interior chosen in the panel it opens.
namespace {

engine::Json Find(const engine::Json& list, const std::string& key, const std::string& value) {
    for (const engine::Json& item : list) {
        if (item.value(key, engine::Json()).is_string() && item.at(key) == value) return item;
    }
    return nullptr;
}

engine::Json BuyZoneOf(const engine::Json& state, const std::string& owner) {
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("owner") == owner && zone.at("type") == "BuyUpdate") return zone;
    }
    return nullptr;
}

class RoomUpgrade : public ::testing::Test {
protected:
    // Room 0 can be upgraded (its first upgrade costs 40 and needs 5 progress) and the wallet pays it.
    void SetUp() override {
        scenarios::WaitUntilPlaying(_game);
        _game.SendOk("prefs set HotelProgress1 int 5");
        _game.SendOk("prefs set model string " + scenarios::ModelText(100, 1));
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    // Walks into room 0's upgrade zone and stays until the upgrade is paid.
    engine::Json Upgrade() {
        const engine::Json zone = BuyZoneOf(_game.SendOk("state"), "Hotel1Room0");
        EXPECT_FALSE(zone.is_null()) << "room 0's upgrade zone is not open";
        const engine::Json& at = zone.at("position");
        _game.SendOk("walk " + std::to_string(at.at(0).get<double>()) + " " +
                     std::to_string(at.at(2).get<double>()));
        return _game.SendOk("until places.4.lvl==1 max 120");
    }

    testsupport::TempDir _data{"hotel-upgrade"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(RoomUpgrade, OpensThePanelWithOneSlotPerInteriorAndAChoicePaysTheProgress) {
    ASSERT_EQ(_game.SendOk("state").at("places").at(4).at("id"), "Hotel1Room0");
    ASSERT_TRUE(Upgrade().at("met").get<bool>());
    engine::Json state = _game.SendOk("state");
    EXPECT_EQ(state.at("cash"), 60);
    EXPECT_EQ(state.at("player").at("state"), "PlayerPauseState");
    const engine::Json panel = Find(state.at("panels"), "view", "RoomUpgradeHudView");
    ASSERT_FALSE(panel.is_null()) << state.at("panels").dump();
    EXPECT_EQ(panel.at("texts").at("_lvlText"), "Level 2");
    EXPECT_EQ(state.at("joystick").at("enabled"), false);

    // The third interior: the look is saved, the panel closes and the upgrade's 3 points fly in.
    _game.SendOk("click RoomSlot2");
    EXPECT_EQ(scenarios::Prefs(_game).at("VisualIndexHotel1Room0"), 2);
    const engine::Json landed = _game.SendOk("until sprites==0 && progress==8 max 600");
    EXPECT_TRUE(landed.at("met").get<bool>()) << landed.dump();
    state = _game.SendOk("state");
    EXPECT_TRUE(Find(state.at("panels"), "view", "RoomUpgradeHudView").is_null());
    EXPECT_EQ(state.at("joystick").at("enabled"), true);
}

TEST_F(RoomUpgrade, QuittingWithThePanelOpenStillCreditsTheProgress) {
    ASSERT_TRUE(Upgrade().at("met").get<bool>());
    ASSERT_FALSE(Find(_game.SendOk("state").at("panels"), "view", "RoomUpgradeHudView").is_null());
    ASSERT_EQ(_game.Close(), 0);

    testsupport::DriverClient again(HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path()));
    scenarios::WaitUntilPlaying(again);
    EXPECT_EQ(again.SendOk("state").at("progress"), 8);
}

}  // namespace
