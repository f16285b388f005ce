#include <string>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// The first-minutes guide beyond the desk, the piles and the purchases: an empty cabin sends the
// player for paper and then to the cabin; and each hotel runs the guide once, for itself.
namespace {

class GuideInEveryHotel : public ::testing::Test {
protected:
    void SetUp() override { scenarios::WaitUntilPlaying(_game); }

    engine::Json Guide() { return _game.SendOk("state").at("guide"); }

    void Reload() {
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
        _game.SendOk("advance 1.5");
    }

    testsupport::TempDir _data{"hotel-guide-hotels"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(GuideInEveryHotel, SendsThePlayerToTheShelfForPaperThenToTheEmptyCabin) {
    // The toilet bought and every cabin out of paper, the utility room open, no cash to spend.
    _game.SendOk("prefs set model string " + scenarios::ModelText(0, 1));
    _game.SendOk("prefs set HotelProgress1 int 10");
    _game.SendOk("prefs set IsPurchasedHotel1WC0 int 1");
    for (int i = 0; i < 3; ++i)
        _game.SendOk("prefs set VisitsCountHotel1WC0DropInventory" + std::to_string(i) + " int 3");
    Reload();

    engine::Json guide = Guide();
    ASSERT_TRUE(guide.at("active").get<bool>());
    EXPECT_EQ(guide.at("step"), "Fetch") << guide.dump();
    EXPECT_EQ(guide.at("hint"), "Fetch toilet paper");
    EXPECT_EQ(guide.at("owner"), "Hotel1Utility0");

    const engine::Json reply = _game.SendOk(scenarios::WalkCommand(guide.at("target"), 2000));
    ASSERT_TRUE(reply.at("arrived").get<bool>()) << reply.dump();
    _game.SendOk("advance 0.5");
    ASSERT_FALSE(_game.SendOk("state").at("player").at("carrying").empty()) << "the shelf gave a roll";
    guide = Guide();
    EXPECT_EQ(guide.at("step"), "Refill") << guide.dump();
    EXPECT_EQ(guide.at("hint"), "Refill the empty toilet");
    EXPECT_EQ(guide.at("owner"), "Hotel1WC0");
}

TEST_F(GuideInEveryHotel, RunsInANewHotelAfterTheFirstAndEndsThereForThatHotelAlone) {
    _game.SendOk("prefs set guide_done int 1");
    _game.SendOk("prefs set model string " + scenarios::ModelText(500, 2));
    Reload();
    EXPECT_TRUE(Guide().at("active").get<bool>())
        << "the first hotel's guide being over does not end the second's";

    _game.SendOk("prefs set HotelLvl2 int 2");
    Reload();
    EXPECT_FALSE(Guide().at("active").get<bool>());
    const engine::Json prefs = scenarios::Prefs(_game);
    EXPECT_EQ(prefs.at("guide_done2"), 1);
    EXPECT_EQ(prefs.at("guide_done"), 1);
}

}  // namespace
