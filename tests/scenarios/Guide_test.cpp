#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// A new player who does only what the first-minutes guide says: walk where its arrow points and
// wait there a moment. The guide must lead from the desk through the piles, the cleaning and the
// purchases to level 2, and then never show again.
namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::TempDir;

class TheGuide : public ::testing::Test {
protected:
    engine::Json State() { return _game.SendOk("state"); }

    void TendPanels() { scenarios::TendPanels(_game, true); }

    TempDir _data{"hotel-guide"};
    DriverClient _game{HOTEL_BINARY, HeadlessDriverArgs(_data.Path())};
};

TEST_F(TheGuide, LeadsANewPlayerToLevelTwoAndIsGoneForGoodOnceThere) {
    WaitUntilPlaying(_game);
    engine::Json state = State();
    engine::Json guide = state.at("guide");
    ASSERT_EQ(guide.at("active"), true) << guide.dump();
    EXPECT_FALSE(guide.at("hint").get<std::string>().empty());
    EXPECT_EQ(guide.at("hintShown"), true);
    EXPECT_FALSE(guide.at("arrow").is_null()) << "the player starts away from where it is sent";

    std::vector<std::string> steps;  // each change of step, in order
    std::set<std::string> targets;   // every place the arrow pointed at
    for (int round = 0; round < 600 && state.at("level").get<int>() < 2; ++round) {
        TendPanels();
        state = State();
        guide = state.at("guide");
        if (!guide.at("active").get<bool>()) break;
        ASSERT_FALSE(guide.at("step").is_null()) << "while it runs, the guide always has somewhere to send";
        const std::string step = guide.at("step");
        if (steps.empty() || steps.back() != step) steps.push_back(step);
        targets.insert(guide.at("owner").get<std::string>() + " " + step);
        _game.SendOk(WalkCommand(guide.at("target"), 900));
        // At the desk the guests need their check-in time; elsewhere a moment is enough.
        _game.SendOk(step == "Desk" ? "until guide.step!=Desk max 600" : "advance 0.5");
    }
    state = State();
    ASSERT_GE(state.at("level").get<int>(), 2) << "steps: " << engine::Json(steps).dump();
    ASSERT_GE(steps.size(), 4u);
    // A check-in leaves its fee on the desk's pile, and the guide sends the player to it (unless the
    // fee made something affordable first).
    bool pileAfterDesk = false;
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        pileAfterDesk |= steps[i] == "Desk" && steps[i + 1] == "Pile";
    EXPECT_TRUE(pileAfterDesk) << engine::Json(steps).dump();
    for (const char* kind : {"Desk", "Pile", "Clean", "Buy"})
        EXPECT_NE(std::find(steps.begin(), steps.end(), kind), steps.end()) << kind;
    EXPECT_GE(targets.size(), 5u)
        << engine::Json(std::vector<std::string>(targets.begin(), targets.end())).dump();

    TendPanels();
    guide = State().at("guide");
    EXPECT_EQ(guide.at("active"), false);
    EXPECT_EQ(guide.at("hintShown"), false);
    EXPECT_TRUE(guide.at("arrow").is_null());
    EXPECT_EQ(Prefs(_game).at("guide_done"), 1);

    _game.SendOk("reload");
    WaitUntilPlaying(_game);
    guide = State().at("guide");
    EXPECT_EQ(guide.at("active"), false) << "a restart does not bring it back";
    EXPECT_EQ(guide.at("hintShown"), false);
}

TEST_F(TheGuide, NeverShowsToAPlayerAlreadyPastTheFirstLevel) {
    WaitUntilPlaying(_game);
    _game.SendOk("prefs set HotelLvl1 int 2");
    _game.SendOk("reload");
    WaitUntilPlaying(_game);
    EXPECT_EQ(State().at("guide").at("active"), false);
    EXPECT_EQ(Prefs(_game).at("guide_done"), 1) << "settled once, it stays settled";
}

}  // namespace
}  // namespace scenarios
