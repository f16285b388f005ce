/*
 * Drives the game binary through a client and reads its state JSON to check which language it
 * shows, first by tapping through the settings, then by starting it under different device
 * locales. Every game gets its own temporary data directory, so a saved choice cannot leak from
 * one into another.
 */
#include <gtest/gtest.h>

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

std::string ReceptionInfo(const engine::Json& state) {
    return FindPlace(state, "Hotel1Reception0").at("label").at("info").get<std::string>();
}

TEST(Languages, TheSettingsSwitchEveryTextInTheSameFrameAndTheChoiceIsKept) {
    TempDir data("hotel-language");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    game.SendOk("advance 1.5");
    const engine::Json english = game.SendOk("state");
    EXPECT_EQ(english.at("language"), "en");
    EXPECT_EQ(ReceptionInfo(english), "RECEPTIONIST");

    game.SendOk("click SettingsButton");
    const engine::Json settings = FindPanel(game.SendOk("state"), "SettingsHudView");
    ASSERT_FALSE(settings.is_null());
    EXPECT_EQ(settings.at("language"), "English");

    // The languages come in the settings' order; tap until German.
    engine::Json state;
    // Ten taps bound the search: if German never comes up, the assert below fails instead of the
    // loop running forever.
    for (int taps = 0; taps < 10; ++taps) {
        game.SendOk("click LanguageButton");
        state = game.SendOk("state");
        if (state.at("language") == "de") break;
    }
    ASSERT_EQ(state.at("language"), "de");
    EXPECT_EQ(FindPanel(state, "SettingsHudView").at("language"), "Deutsch");
    EXPECT_EQ(ReceptionInfo(state), "EMPFANG");
    EXPECT_EQ(Prefs(game).at("Language"), "de");

    // The prefs already hold the choice, so this start has to read it back.
    game.SendOk("reload");
    WaitUntilPlaying(game);
    const engine::Json reloaded = game.SendOk("state");
    EXPECT_EQ(reloaded.at("language"), "de");
    EXPECT_EQ(ReceptionInfo(reloaded), "EMPFANG");
}

TEST(Languages, TheDevicesLanguageIsTheDefaultAndAnUnknownOneIsEnglish) {
    // pt_BR keeps its region, fr_CA falls back to plain fr, and ja_JP ends at en.
    for (const auto& [locale, expected] :
         {std::pair{"pt_BR.UTF-8", "pt-BR"}, {"fr_CA", "fr"}, {"ja_JP", "en"}}) {
        TempDir data("hotel-language-default");
        // Set before the client is built, because a process gets its environment when it starts.
        setenv("LANGUAGE", locale, 1);
        DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
        // Later games started from this test process begin in English again.
        setenv("LANGUAGE", "en", 1);
        WaitUntilPlaying(game);
        EXPECT_EQ(game.SendOk("state").at("language"), expected) << locale;
    }
}

}  // namespace
}  // namespace scenarios
