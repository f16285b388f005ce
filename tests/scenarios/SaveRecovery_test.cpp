#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/Process.h"
#include "support/TempDir.h"

// The player's own way back from a damaged save (a backup they export and import), and the driver
// staying sound when the game is reloaded under it.
namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::HeadlessDriverArgs;
using testsupport::RunProcess;
using testsupport::TempDir;

// A play that sets the camera on things, then a reload while it looks at one: the driver's state
// must not read the object the reload destroyed.
TEST(AReloadWhileTheCameraFollowsSomething, LeavesTheDriversStateSound) {
    TempDir data;
    {
        DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
        game.SendOk("until playing==true max 100");
        game.SendOk(
            R"(prefs set model string {"Player":0,"Cash":1000,"Hotel":1,"IsNoAds":false,"InventoryTypes":[],"JoystickVisibility":false})");
        game.SendOk("reload");
        game.SendOk("until playing==true max 100");
        game.Send("walk 2.6 -2 max 900");
        game.SendOk("advance 3");
        game.Send("walk -3.0 -7.0 max 900");
        game.SendOk("advance 3");
        EXPECT_EQ(game.Close(), 0);
    }
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    game.SendOk("until playing==true max 100");
    game.Send("walk 2.6 -2 max 900");
    game.SendOk("advance 3");
    game.SendOk("reload");
    const engine::Json state = game.SendOk("state");
    EXPECT_TRUE(state.contains("view"));
    EXPECT_EQ(game.Close(), 0);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The desktop's backup is the export and import commands: its settings offer no backup buttons
// (the browser's do, and its test presses them).
TEST(TheDesktopsSettings, OfferNoBackupButtons) {
    TempDir data("hotel-backup-buttons");
    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    game.SendOk("click SettingsButton");
    const engine::Json settings = FindPanel(game.SendOk("state"), "SettingsHudView");
    ASSERT_FALSE(settings.is_null());
    EXPECT_EQ(settings.at("backupButtons"), false);
    EXPECT_FALSE(game.Send("click Game/HudCanvas/SettingsHud/Card/Backup/BackUp").at("ok").get<bool>());
}

// Export, damage the save, import: every key is back, and the damaged file is kept aside.
TEST(ABackup, BringsBackEveryKeyOfADamagedSave) {
    TempDir data;
    engine::Json before;
    {
        DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
        WaitUntilPlaying(game);
        game.SendOk("prefs set HotelProgress1 int 7");
        game.SendOk("prefs set CashHotel1Room0 string 4000000000");
        game.SendOk("advance 1");
        before = Prefs(game);
        EXPECT_EQ(game.Close(), 0);
    }
    const std::string backup = data.File("backup.json");
    const auto exported = RunProcess(HOTEL_BINARY, {"export", backup, "--data", data.Path()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;

    const std::filesystem::path save = std::filesystem::path(data.Path()) / "prefs.sqlite";
    std::string bytes = ReadText(save);
    std::fill(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 200), '\x5a');
    std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;

    const auto imported = RunProcess(HOTEL_BINARY, {"import", backup, "--data", data.Path()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("kept as"), std::string::npos) << imported.out;
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        keptAside =
            keptAside || entry.path().filename().string().rfind("prefs.sqlite.before-import-", 0) == 0;
    }
    EXPECT_TRUE(keptAside);

    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    const engine::Json after = Prefs(game);
    // What counts play time moves on as soon as the restored game plays its first frames.
    const std::set<std::string> clocks{"ads_play_seconds", "TimePlayed", "last_played_utc"};
    for (const auto& [key, value] : before.items()) {
        if (clocks.contains(key)) continue;
        EXPECT_EQ(after.value(key, engine::Json()), value) << key;
    }
    EXPECT_EQ(game.Close(), 0);
}

TEST(AnImport, ClampsAHugeValueWithAWarningAndRefusesAFileThatIsNoBackup) {
    TempDir data;
    const std::string backup = data.File("backup.json");
    std::ofstream(backup) << R"({"model":"{\"Player\":0,\"Cash\":1e30,\"Hotel\":1,\"IsNoAds\":true}",)"
                          << R"("HotelLvl1":-5,"IsPurchasedHotel1Room1":1})";
    const auto imported = RunProcess(HOTEL_BINARY, {"import", backup, "--data", data.Path()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.err.find("\"HotelLvl1\" = -5"), std::string::npos) << imported.err;
    EXPECT_NE(imported.err.find("\"Cash\""), std::string::npos) << imported.err;

    const std::string broken = data.File("broken.json");
    std::ofstream(broken) << "{\"model\": ";
    const auto refused = RunProcess(HOTEL_BINARY, {"import", broken, "--data", data.Path()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("is not a backup"), std::string::npos) << refused.err;

    DriverClient game(HOTEL_BINARY, HeadlessDriverArgs(data.Path()));
    WaitUntilPlaying(game);
    const engine::Json prefs = Prefs(game);
    EXPECT_EQ(prefs.at("HotelLvl1"), 1);
    EXPECT_EQ(prefs.at("IsPurchasedHotel1Room1"), 1) << "the refused import changed nothing";
    EXPECT_NE(prefs.at("model").get<std::string>().find("\"IsNoAds\":true"), std::string::npos);
    EXPECT_EQ(game.Close(), 0);
}

}  // namespace
}  // namespace scenarios
