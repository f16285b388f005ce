#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// Headless, the game opens no audio device and plays nothing, but it still counts what it would
// have played, so the sound and music switches can be checked from outside.
namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::TempDir;

int Played(const engine::Json& state, const char* cue) {
    return state.at("sound").at("played").at(cue).get<int>();
}

engine::Json DeskZone(const engine::Json& state) {
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("type") == "ReceptionDesk") return zone;
    }
    throw std::runtime_error("no desk zone in " + state.dump());
}

TEST(Sound, HeadlessOpensNoDeviceAndTheSwitchesAreSavedAndHonoured) {
    TempDir data("hotel-sound");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    engine::Json state = game.SendOk("state");
    EXPECT_EQ(state.at("sound").at("device"), false);
    EXPECT_EQ(state.at("sound").at("effects"), true);
    EXPECT_EQ(state.at("sound").at("music"), true);

    // A check-in rings the bell, a tap on a button clicks.
    game.SendOk(WalkCommand(DeskZone(state).at("position"), 900));
    game.SendOk("until places." + std::to_string(PlaceIndex(state, "Hotel1Reception0")) + ".cash>0 max 1800");
    game.SendOk("step 1");
    state = game.SendOk("state");
    EXPECT_GE(Played(state, "Bell"), 1) << state.at("sound").dump();
    game.SendOk("click SettingsButton");
    state = game.SendOk("state");
    EXPECT_EQ(Played(state, "Tap"), 1);
    engine::Json settings = FindPanel(state, "SettingsHudView");
    ASSERT_FALSE(settings.is_null()) << state.dump();
    EXPECT_EQ(settings.at("sound"), true);
    EXPECT_EQ(settings.at("music"), true);

    // Both off: nothing more sounds, and the switches say so.
    game.SendOk("click SettingsHud/Card/Sound/Toggle");
    game.SendOk("click SettingsHud/Card/Music/Toggle");
    game.SendOk("click SettingsHud/Card/Close");
    state = game.SendOk("state");
    EXPECT_EQ(state.at("sound").at("effects"), false);
    EXPECT_EQ(state.at("sound").at("music"), false);
    const engine::Json before = state.at("sound").at("played");
    game.SendOk("advance 20");  // the desk serves on: check-ins, a guest's stay
    state = game.SendOk("state");
    EXPECT_EQ(state.at("sound").at("played"), before) << "nothing plays with effects off";

    // They are saved with the game and read back at the next start.
    const engine::Json model = engine::ParseJson(Prefs(game).at("model").get<std::string>());
    EXPECT_EQ(model.at("Sound"), false);
    EXPECT_EQ(model.at("Music"), false);
    game.SendOk("reload");
    WaitUntilPlaying(game);
    state = game.SendOk("state");
    EXPECT_EQ(state.at("sound").at("effects"), false);
    EXPECT_EQ(state.at("sound").at("music"), false);
    game.SendOk("click SettingsButton");
    settings = FindPanel(game.SendOk("state"), "SettingsHudView");
    EXPECT_EQ(settings.at("sound"), false);
    EXPECT_EQ(settings.at("music"), false);

    // Switched on again, the next tap is heard.
    game.SendOk("click SettingsHud/Card/Sound/Toggle");
    const int taps = Played(game.SendOk("state"), "Tap");
    game.SendOk("click SettingsHud/Card/Close");
    state = game.SendOk("state");
    EXPECT_EQ(Played(state, "Tap"), taps + 1);
    EXPECT_EQ(state.at("sound").at("device"), false);

    // A player without a device would log that once; headless never tries.
    for (const engine::Json& line : LogLines(game)) {
        const std::string text = line.at("text");
        EXPECT_EQ(text.find("audio device"), std::string::npos) << text;
        EXPECT_EQ(text.find("Sound on"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace scenarios
