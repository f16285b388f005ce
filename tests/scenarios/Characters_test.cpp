/*
 * Drives the characters, settings and developer panels from outside: a test starts the game
 * through the driver on its own data directory, clicks buttons by name and reads the result from
 * the JSON that the state command returns. FindPanel picks one panel out of that JSON and gives
 * null when it is closed, so the state has to be fetched again after a click. What should be saved
 * is checked in the prefs, after a reload, or by starting another process on the same directory. A
 * start or a reload is followed by WaitUntilPlaying before the next command goes out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::TempDir;

// Matches the slot's own index field, not its place in the array, so a lookup still finds the
// right character if the order changes. An index that no slot has gives a null value.
engine::Json Slot(const engine::Json& panel, int index) {
    for (const engine::Json& slot : panel.at("slots"))
        if (slot.at("index") == index) return slot;
    return nullptr;
}

// Straight-line distance between two positions given as arrays of at least three numbers. From (0,
// 0, 0) to (3, 0, 4) the squares add up to 25, so the result is 5.
float Distance(const engine::Json& a, const engine::Json& b) {
    float sum = 0.0f;
    for (size_t i = 0; i < 3; ++i) {
        const float d = a.at(i).get<float>() - b.at(i).get<float>();
        sum += d * d;
    }
    return std::sqrt(sum);
}

// The model pref is a string that itself holds JSON, so it is parsed a second time here. This
// reads the saved choice, which can differ from the character the running game reports in its
// state.
int SavedCharacter(DriverClient& game) {
    const engine::Json prefs = Prefs(game);
    return engine::Json::parse(prefs.at("model").get<std::string>()).at("Player").get<int>();
}

TEST(CharactersPanel, PreviewsLockedAndUnlockedCharactersSelectsOneAndPutsEverythingBack) {
    TempDir data("hotel-characters");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    // Position and camera are recorded after this walk and a pause of two seconds. They are the
    // reference for the checks after the panel has closed.
    game.SendOk("walk 0 -2");
    game.SendOk("advance 2");
    const engine::Json before = game.SendOk("state");
    const engine::Json stood = before.at("player").at("position");

    game.SendOk("click PlayersButton");
    engine::Json open = game.SendOk("state");
    engine::Json panel = FindPanel(open, "PlayersHudView");
    ASSERT_FALSE(panel.is_null()) << open.dump();
    // An assertion that stops the test, because the loop below reads the slots by position from 0
    // to 4.
    ASSERT_EQ(panel.at("slots").size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel.at("slots").at(i).at("index"), i) << "configuration order";
    EXPECT_EQ(Slot(panel, 0).at("selected"), true);
    EXPECT_EQ(open.at("player").at("state"), "PlayerSelectionState");
    EXPECT_EQ(open.at("view").at("worldLight"), false);
    EXPECT_EQ(open.at("view").at("panelLight"), true);
    EXPECT_EQ(open.at("view").at("previewCameras"), 1);
    EXPECT_EQ(panel.at("rawImage"), "PlayersHudPreview");
    // A bonus shows as the total with the bonus in brackets; none as the plain value.
    EXPECT_EQ(Slot(panel, 1).at("attributes").at(0).at("value"), "4 (<color=#00FF00FF>+1</color>)");
    EXPECT_EQ(Slot(panel, 1).at("attributes").at(1).at("value"), "4");

    // A locked character: its message, no select button.
    game.SendOk("click PlayerSlot3");
    // The panel JSON is a copy from one moment, so it is fetched again after every click that
    // should change it.
    panel = FindPanel(game.SendOk("state"), "PlayersHudView");
    EXPECT_EQ(panel.at("previewed"), 3);
    EXPECT_EQ(panel.at("messageShown"), true);
    EXPECT_NE(panel.at("texts").at("_messageText").get<std::string>().find("DAYS LEFT"), std::string::npos);
    EXPECT_EQ(panel.at("selectButton"), false);

    // An unlocked one, selected: saved, and its capacity is the player's.
    game.SendOk("click PlayerSlot1");
    // Previewing an unlocked character takes the message away and offers the select button. The
    // button goes away again once that character is the selected one, as checked after the next
    // click.
    panel = FindPanel(game.SendOk("state"), "PlayersHudView");
    EXPECT_EQ(panel.at("messageShown"), false);
    EXPECT_EQ(panel.at("selectButton"), true);
    game.SendOk("click Select");
    engine::Json selected = game.SendOk("state");
    panel = FindPanel(selected, "PlayersHudView");
    EXPECT_EQ(panel.at("selectButton"), false);
    EXPECT_EQ(Slot(panel, 1).at("selected"), true);
    EXPECT_EQ(Slot(panel, 0).at("selected"), false);
    // The choice is in the prefs as soon as Select is clicked, while the panel is still open.
    EXPECT_EQ(SavedCharacter(game), 1);

    game.SendOk("click PlayersHud/Card/Close");
    game.SendOk("advance 2");
    const engine::Json closed = game.SendOk("state");
    EXPECT_TRUE(FindPanel(closed, "PlayersHudView").is_null());
    EXPECT_EQ(closed.at("player").at("state"), "PlayerIdleState");
    EXPECT_LT(Distance(closed.at("player").at("position"), stood), 0.01f) << closed.dump();
    EXPECT_EQ(closed.at("player").at("character"), 1);
    // Shows that the selection reached the player and not just the panel: the first character
    // carries 3 in the carrying scenario, this one 4.
    EXPECT_EQ(closed.at("player").at("capacity"), 4);
    EXPECT_EQ(closed.at("view").at("worldLight"), true);
    EXPECT_EQ(closed.at("view").at("panelLight"), false);
    EXPECT_EQ(closed.at("view").at("previewCameras"), 0);
    EXPECT_EQ(closed.at("view").at("camera").at("target"), "Player");
    // The camera is back where it stood before the panel opened.
    EXPECT_LT(Distance(closed.at("view").at("camera").at("position"),
                       before.at("view").at("camera").at("position")),
              0.5f)
        << closed.dump();

    // Reopening shows the saved choice; a preview closed without selecting is undone. However often
    // the panel opens, there is one preview camera at most.
    for (int i = 0; i < 3; ++i) {
        // Each pass previews character 0 and closes without Select, so the next pass must find
        // slot 1 selected again. Only a single step lies between closing and reopening, which
        // would show a camera left over from the pass before as a count of 2.
        game.SendOk("click PlayersButton");
        engine::Json again = game.SendOk("state");
        EXPECT_EQ(again.at("view").at("previewCameras"), 1);
        panel = FindPanel(again, "PlayersHudView");
        EXPECT_EQ(Slot(panel, 1).at("selected"), true);
        EXPECT_EQ(panel.at("selectButton"), false);
        game.SendOk("click PlayerSlot0");
        game.SendOk("click PlayersHud/Card/Close");
        game.SendOk("step 1");
    }
    // Read one step after the last close: the preview camera has to be gone by then, and both the
    // live and the saved character are still 1.
    const engine::Json last = game.SendOk("state");
    EXPECT_EQ(last.at("player").at("character"), 1);
    EXPECT_EQ(last.at("view").at("previewCameras"), 0);
    EXPECT_EQ(SavedCharacter(game), 1);
}

// Checks slots 2, 3 and 4 locked on fresh data, writes their conditions straight into the prefs
// and checks them again after a reload. The three conditions are set together, so a failure names
// the slot that stayed locked.
TEST(CharactersPanel, MeetingAConditionUnlocksItsCharacter) {
    TempDir data("hotel-characters-unlock");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    game.SendOk("click PlayersButton");
    engine::Json panel = FindPanel(game.SendOk("state"), "PlayersHudView");
    EXPECT_EQ(Slot(panel, 2).at("locked"), true);
    EXPECT_EQ(Slot(panel, 3).at("locked"), true);
    EXPECT_EQ(Slot(panel, 4).at("locked"), true);
    // The 5 in this message is the same number that is written to watch_ads_times below.
    EXPECT_EQ(Slot(panel, 4).at("message"), "WATCH ADS <color=#00A8FFFF>5</color> TIMES");
    game.SendOk("click PlayersHud/Card/Close");

    game.SendOk("prefs set IsPurchasedHotel1Elevator2 int 1");  // hotel 2 is open
    game.SendOk("prefs set login_days int 3");                  // three days in a row
    game.SendOk("prefs set watch_ads_times int 5");
    game.SendOk("reload");
    WaitUntilPlaying(game);
    game.SendOk("click PlayersButton");
    panel = FindPanel(game.SendOk("state"), "PlayersHudView");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(panel, i).at("locked"), false) << i;
    // Slot 4 is unlocked but not the selected character, so previewing it has to offer the select
    // button.
    game.SendOk("click PlayerSlot4");
    EXPECT_EQ(FindPanel(game.SendOk("state"), "PlayersHudView").at("selectButton"), true);
}

// Here the game counts the days itself, from starts on 1, 2 and 3 March with the same data. The
// last start at 12:00 falls on the same date as the one at 10:00, so it must neither add a day nor
// break the streak of three.
TEST(CharactersPanel, ALoginStreakMovedByTheCalendarUnlocksItsCharacter) {
    TempDir data("hotel-characters-login");
    {
        // The inner scope destroys this client before the next one opens the same data directory.
        DriverClient game(HOTEL_BINARY, DriverArgsAt(data.Path(), "2026-03-01T08:00:00"));
        WaitUntilPlaying(game);
    }
    for (const char* now : {"2026-03-02T09:00:00", "2026-03-03T10:00:00"}) {
        DriverClient game(HOTEL_BINARY, DriverArgsAt(data.Path(), now));
        WaitUntilPlaying(game);
    }
    DriverClient game(HOTEL_BINARY, DriverArgsAt(data.Path(), "2026-03-03T12:00:00"));
    WaitUntilPlaying(game);
    game.SendOk("click PlayersButton");
    const engine::Json panel = FindPanel(game.SendOk("state"), "PlayersHudView");
    EXPECT_EQ(Slot(panel, 3).at("locked"), false) << panel.dump();
}

TEST(SettingsPanel, TheJoystickSwitchIsSavedAndAReleaseBuildHasNoWayToTheDeveloperPanel) {
    TempDir data("hotel-settings");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    game.SendOk("click SettingsButton");
    engine::Json settings = FindPanel(game.SendOk("state"), "SettingsHudView");
    ASSERT_FALSE(settings.is_null());
    EXPECT_EQ(settings.at("restorePurchasesButton"), false);
    // The expected value follows the build: the button is there in a development build and absent
    // in any other.
    EXPECT_EQ(settings.at("developerButton"), HOTEL_DEVELOPMENT_BUILD != 0);
    // The test compares with the opposite of whatever the switch showed first, so it does not
    // depend on the default.
    const bool was = settings.at("joystickVisibility").get<bool>();
    game.SendOk("click SettingsHud/Card/Joystick/Toggle");
    EXPECT_EQ(FindPanel(game.SendOk("state"), "SettingsHudView").at("joystickVisibility"), !was);
    if (!HOTEL_DEVELOPMENT_BUILD) {
        // Send is used in place of SendOk because this command is expected to be refused.
        EXPECT_FALSE(game.Send("click Developer").at("ok").get<bool>());
    }
    game.SendOk("click SettingsHud/Card/Close");

    game.SendOk("reload");
    WaitUntilPlaying(game);
    game.SendOk("click SettingsButton");
    settings = FindPanel(game.SendOk("state"), "SettingsHudView");
    EXPECT_EQ(settings.at("joystickVisibility"), !was);
}

TEST(DeveloperPanel, TheLevelSliderAtTheTopShowsMaxAndEraseRestartsAFreshGame) {
    TempDir data("hotel-developer");
    std::vector<std::string> args = HeadlessDriverArgs(data.Path());
    args.push_back("--dev");
    DriverClient game(HOTEL_BINARY, args);
    WaitUntilPlaying(game);
    game.SendOk("click SettingsButton");
    game.SendOk("click Developer");
    engine::Json state = game.SendOk("state");
    const engine::Json developer = FindPanel(state, "DeveloperHudView");
    ASSERT_FALSE(developer.is_null()) << state.dump();
    EXPECT_EQ(state.at("joystick").at("enabled"), false);
    // The top level comes from the panel's own label, so the test follows the configured number of
    // levels. The same text goes into the slider command and, through stoi, into the level check,
    // so the label has to start with a number.
    const std::string top = developer.at("texts").at("_lvlMaxText");
    game.SendOk("slider DeveloperHud/Card/Level/Slider " + top);
    state = game.SendOk("state");
    EXPECT_EQ(state.at("level"), std::stoi(top));
    EXPECT_EQ(FindPanel(state, "GamePlayHudView").at("texts").at("_progressText"), "MAX");

    game.SendOk("click AddCash");
    const int64_t cash = game.SendOk("state").at("cash").get<int64_t>();
    // A lower bound, since the added cash comes on top of what the player already had.
    EXPECT_GE(cash, 100000);

    game.SendOk("click Erase");
    game.SendOk("step 3");  // the boot scene loads again and the game starts from it
    WaitUntilPlaying(game);
    game.SendOk("step 2");
    state = game.SendOk("state");
    // Level and cash were both raised above, so these values show that the erase reached the saved
    // progress. The joystick, switched off while the developer panel was open, has to be on again
    // too.
    EXPECT_EQ(state.at("level"), 1);
    EXPECT_EQ(state.at("cash"), DefaultCash());
    EXPECT_TRUE(FindPanel(state, "DeveloperHudView").is_null());
    EXPECT_EQ(state.at("joystick").at("enabled"), true);
}

}  // namespace
}  // namespace scenarios
