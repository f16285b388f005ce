#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// A room upgrade bought by walking into its zone, and the interior chosen in the panel it opens.
namespace {

using scenarios::BuyZoneOf;
using scenarios::FindPanel;
using scenarios::GetPlace;

class RoomUpgrade : public ::testing::Test {
protected:
    // Room 0 can be upgraded (its first upgrade needs 5 progress) and the wallet pays it.
    void SetUp() override {
        scenarios::WaitUntilPlaying(_game);
        _game.SendOk("prefs set HotelProgress1 int 5");
        _game.SendOk("prefs set model string " + scenarios::ModelText(100, 1));
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    // Walks into room 0's upgrade zone and stays until the upgrade is paid.
    engine::Json Upgrade() {
        const engine::Json state = _game.SendOk("state");
        const engine::Json zone = BuyZoneOf(state, "Hotel1Room0");
        EXPECT_FALSE(zone.is_null()) << "room 0's upgrade zone is not open";
        _game.SendOk(scenarios::WalkCommand(zone.at("position")));
        const size_t room = scenarios::PlaceIndex(state, "Hotel1Room0");
        return _game.SendOk("until places." + std::to_string(room) + ".lvl==1 max 120");
    }

    testsupport::TempDir _data{"hotel-upgrade"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(RoomUpgrade, OpensThePanelWithOneSlotPerInteriorAndAChoicePaysTheProgress) {
    ASSERT_EQ(GetPlace(_game.SendOk("state"), "Hotel1Room0").at("lvl"), 0);
    ASSERT_TRUE(Upgrade().at("met").get<bool>());
    engine::Json state = _game.SendOk("state");
    EXPECT_EQ(state.at("cash"),
              100 - scenarios::Hotel1Config("room0").at("Lvls").at(1).at("PriceUpdate").get<int64_t>());
    EXPECT_EQ(state.at("player").at("state"), "PlayerPauseState");
    const engine::Json panel = FindPanel(state, "RoomUpgradeHudView");
    ASSERT_FALSE(panel.is_null()) << state.at("panels").dump();
    EXPECT_EQ(panel.at("texts").at("_lvlText"), "Level 2");
    EXPECT_EQ(state.at("joystick").at("enabled"), false);

    // The third interior: the look is saved, the panel closes and the upgrade's 3 points fly in.
    _game.SendOk("click RoomSlot2");
    EXPECT_EQ(scenarios::Prefs(_game).at("VisualIndexHotel1Room0"), 2);
    const engine::Json landed = _game.SendOk("until sprites==0 && progress==8 max 600");
    EXPECT_TRUE(landed.at("met").get<bool>()) << landed.dump();
    state = _game.SendOk("state");
    EXPECT_TRUE(FindPanel(state, "RoomUpgradeHudView").is_null());
    EXPECT_EQ(state.at("joystick").at("enabled"), true);
}

TEST_F(RoomUpgrade, QuittingWithThePanelOpenStillCreditsTheProgress) {
    ASSERT_TRUE(Upgrade().at("met").get<bool>());
    ASSERT_FALSE(FindPanel(_game.SendOk("state"), "RoomUpgradeHudView").is_null());
    ASSERT_EQ(_game.Close(), 0);

    testsupport::DriverClient again(HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path()));
    scenarios::WaitUntilPlaying(again);
    EXPECT_EQ(again.SendOk("state").at("progress"), 8);
}

}  // namespace
