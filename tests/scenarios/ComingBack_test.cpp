/*
 * Checks what the game pays for time spent away and for daily visits, by starting it at chosen
 * calendar times on one data directory. A first run at kStart leaves a save behind, a later start
 * counts the time since then and holds the amount as pending, and the cash changes only when the
 * welcome back panel is collected. The expected amounts are worked out here from the content files
 * instead of being fixed numbers. The runs of one test share their save, so a process must have
 * ended before the next one starts on it.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "level/reception/ReceptionModel.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::TempDir;

// Early March, clear of the daylight-saving changes, so the hours between the dates are exact.
constexpr const char* kStart = "2026-03-01T08:00:00";
// One hour, or 3600 seconds, after the first start: the absence most tests here are paid for.
constexpr const char* kStartPlus1h = "2026-03-01T09:00:00";
// Ten hours after the first start, which has to lie beyond the configured cap.
constexpr const char* kStartPlus10h = "2026-03-01T18:00:00";
// Five hours before the first start, for a clock that was set back.
constexpr const char* kStartMinus5h = "2026-03-01T03:00:00";

// Read from the shipped content, so the expected amounts follow a change of the configuration.
engine::Json GameConfig() {
    return ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "GameConfig.json");
}

// The pieces of furniture cleaned after each guest of the first hotel's room 0, as its scene has them.
int Room0Furniture() {
    // Looks at the direct children of the scene's root objects only. A Room0 nested deeper would
    // not be found and would end in the exception below.
    const engine::Json scene =
        ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "scenes" / "Hotel1.json");
    for (const engine::Json& root : scene.at("objects")) {
        // Objects without a children entry count as having none.
        for (const engine::Json& child : root.value("children", engine::Json::array())) {
            if (child.at("name") != "Room0") continue;
            for (const engine::Json& component : child.at("components")) {
                if (component.at("type") == "RoomView")
                    return static_cast<int>(component.at("_items").size());
            }
        }
    }
    throw std::runtime_error("no Room0 in Hotel1.json");
}

// What the first hotel's room 0, served by a receptionist and a cleaner, earns away in `seconds`,
// worked out from the content as a player would: its fees once per cycle of check-in, the walks,
// the stay and the cleaning, capped and scaled as the configuration says.
int64_t Room0AwayCash(double seconds) {
    // With made-up numbers: fees of 15 for a cycle of 30 seconds are 0.5 a second, so an hour
    // gives 1800, and a factor of 0.5 leaves 900. With a cap of 2 hours, an absence of 10 hours
    // would count as 7200 seconds.
    const engine::Json config = GameConfig();
    const engine::Json room = Hotel1Config("room0");
    // The tests never upgrade the room, so the fees and the cleaning time of its first level
    // apply.
    const engine::Json& lvl = room.at("Lvls").at(0);
    const double walk = config.at("OfflineWalkSeconds").get<double>();
    // One guest takes up the room for the check-in, two walks, the stay, and the cleaning time
    // once for each piece of furniture.
    const double cycle = level::ReceptionModel::UnitProceedTime + 2 * walk +
                         room.at("StayDuration").get<double>() +
                         lvl.at("CleaningTime").get<double>() * Room0Furniture();
    const double fees = lvl.at("EntranceFee").get<double>() + lvl.at("StayFee").get<double>();
    const double counted = std::min(seconds, config.at("OfflineMaxHours").get<double>() * 3600);
    // Rounded down once, at the very end. Rounding the rate or the number of cycles earlier would
    // give a different amount.
    return static_cast<int64_t>(
        std::floor(fees / cycle * counted * config.at("OfflineEarningsFactor").get<double>()));
}

// The reception's first level with a receptionist.
int ReceptionistLevel() {
    // Returns the index counted from 0, which is the form the level pref takes: receptionist
    // counts of 0, 1, 1 give level 1.
    const engine::Json lvls = Hotel1Config("reception").at("Lvls");
    for (size_t i = 0; i < lvls.size(); ++i) {
        if (lvls.at(i).at("ReceptionistCount").get<int>() > 0) return static_cast<int>(i);
    }
    throw std::runtime_error("no reception level has a receptionist");
}

// Returns a pointer so that a test can put a later run into the same variable. In such an
// assignment the new process starts before the old client is destroyed, so call Close on the old
// one first.
std::unique_ptr<DriverClient> StartAt(const TempDir& data, const std::string& now) {
    auto game = std::make_unique<DriverClient>(HOTEL_BINARY, DriverArgsAt(data.Path(), now));
    WaitUntilPlaying(*game);
    return game;
}

// A first start at kStart with the reception's receptionist and the area's cleaner bought, left at once.
void PlayOnceWithStaff(const TempDir& data, bool staffed) {
    auto game = StartAt(data, kStart);
    // Both purchases are needed for the room to earn: one to check guests in, one to clean after
    // them. Without them the prefs stay as a new game has them.
    if (staffed) {
        game->SendOk("prefs set LvlHotel1Reception0 int " + std::to_string(ReceptionistLevel()));
        game->SendOk("prefs set IsPurchasedHotel1Cleaner0 int 1");
    }
    game->SendOk("advance 2");
    // An exit code of 0 shows an orderly end. The save this run leaves is what the next start
    // counts from.
    EXPECT_EQ(game->Close(), 0);
}

int64_t Cash(DriverClient& game) {
    return game.SendOk("state").at("cash").get<int64_t>();
}

TEST(ComingBackAfterAnHour, PaysWhatTheStaffEarnedOnceTheWelcomeIsCollected) {
    TempDir data;
    PlayOnceWithStaff(data, true);
    auto game = StartAt(data, kStartPlus1h);
    const int64_t expected = Room0AwayCash(3600);
    // With an expected amount of 0 the checks below would pass even if nothing were paid.
    ASSERT_GT(expected, 0);
    engine::Json state = game->SendOk("state");
    EXPECT_EQ(state.at("offline").at("pending"), expected) << "owed from the moment it is counted";
    EXPECT_FALSE(PanelOpen(state, "WelcomeBackHudView")) << "the splash comes first";

    state = WaitForPanel(*game, "WelcomeBackHudView");
    const engine::Json panel = FindPanel(state, "WelcomeBackHudView");
    EXPECT_NE(panel.at("texts").at("_awayText").get<std::string>().find("1 h 0 min"), std::string::npos);
    EXPECT_NE(panel.at("texts").at("_amountText").get<std::string>().find(std::to_string(expected)),
              std::string::npos);
    EXPECT_FALSE(PanelOpen(state, "DailyRewardHudView")) << "one panel at a time";
    const int64_t before = Cash(*game);
    // The sound has no entry until it is first played, hence the default of 0. The count is
    // compared with the one after the click.
    const int coins = state.at("sound").at("played").value("Coin", 0);
    EXPECT_GE(state.at("sound").at("played").value("Sparkle", 0), 1) << "the welcome has its sound";
    game->SendOk("click CollectAway");
    // No time is advanced between the two readings, so the difference is the payment alone.
    EXPECT_EQ(Cash(*game), before + expected);
    state = game->SendOk("state");
    EXPECT_GT(state.at("sound").at("played").value("Coin", 0), coins) << "so does the cash coming in";
    EXPECT_EQ(state.at("offline").at("pending"), 0);
    EXPECT_FALSE(PanelOpen(state, "WelcomeBackHudView"));
}

TEST(ComingBackAfterTenHours, EarnsNoMoreThanTheCap) {
    TempDir data;
    PlayOnceWithStaff(data, true);
    auto game = StartAt(data, kStartPlus10h);
    const double cap = GameConfig().at("OfflineMaxHours").get<double>() * 3600;
    // Raising the cap to ten hours or more in the configuration would leave this test nothing to
    // show, so it stops here.
    ASSERT_LT(cap, 10 * 3600.0);
    EXPECT_EQ(game->SendOk("state").at("offline").at("pending"), Room0AwayCash(cap));
    const engine::Json panel = FindPanel(WaitForPanel(*game, "WelcomeBackHudView"), "WelcomeBackHudView");
    // The panel names the full time away, although only the capped part of it is paid.
    EXPECT_NE(panel.at("texts").at("_awayText").get<std::string>().find("10 h 0 min"), std::string::npos);
}

// The panel opens even when nothing was earned, to show the hint, and collecting then only closes
// it without changing the cash.
TEST(ComingBackToAHotelWithoutStaff, EarnsNothingAndSaysWhy) {
    TempDir data;
    PlayOnceWithStaff(data, false);
    auto game = StartAt(data, kStartPlus1h);
    engine::Json state = game->SendOk("state");
    EXPECT_EQ(state.at("offline").at("pending"), 0);
    // Neither the receptionist nor the cleaner was bought in the first run; the receptionist is
    // the one reported.
    EXPECT_EQ(state.at("offline").at("blocker"), "NoReceptionist");
    const int64_t before = Cash(*game);
    const engine::Json panel = FindPanel(WaitForPanel(*game, "WelcomeBackHudView"), "WelcomeBackHudView");
    EXPECT_NE(panel.at("texts")
                  .at("_hintText")
                  .get<std::string>()
                  .find("Hire a receptionist to earn while you are away"),
              std::string::npos);
    game->SendOk("click CollectAway");
    EXPECT_EQ(Cash(*game), before);
}

TEST(ComingBackWithTheClockSetBack, EarnsNothingAndKeepsTheLastPlayedTime) {
    TempDir data;
    PlayOnceWithStaff(data, true);
    // The lambda keeps this run to itself: it is closed and its client destroyed before the run
    // with the earlier clock starts. What remains is the last played time it saved at about 09:00.
    const std::string stamp = [&] {
        auto game = StartAt(data, kStartPlus1h);
        WaitForPanel(*game, "WelcomeBackHudView");
        game->SendOk("click CollectAway");
        const std::string last = Prefs(*game).at("last_played_utc").get<std::string>();
        EXPECT_EQ(game->Close(), 0);
        return last;
    }();

    auto game = StartAt(data, kStartMinus5h);
    EXPECT_EQ(game->SendOk("state").at("offline").at("pending"), 0);
    // Gives the panel time to open, so that its absence means something.
    game->SendOk("advance 3");
    EXPECT_FALSE(PanelOpen(game->SendOk("state"), "WelcomeBackHudView"));
    // If this start had saved its own 03:00, the next one at 10:00 would count seven hours instead
    // of one.
    EXPECT_EQ(Prefs(*game).at("last_played_utc"), stamp);
    EXPECT_EQ(game->Close(), 0);

    // Back at the real time an hour after the last real play: that hour counts, the clock's trip does not.
    game = StartAt(data, "2026-03-01T10:00:00");
    EXPECT_EQ(game->SendOk("state").at("offline").at("pending"), Room0AwayCash(3600));
}

TEST(ComingBackAfterAKill, PaysTheEarningsExactlyOnce) {
    TempDir data;
    PlayOnceWithStaff(data, true);
    const int64_t expected = Room0AwayCash(3600);
    int64_t cashAtKill = 0;
    {
        auto game = StartAt(data, kStartPlus1h);
        WaitForPanel(*game, "WelcomeBackHudView");
        // Noted while the amount is shown but not yet collected, as the base for the sums after
        // the restart.
        cashAtKill = Cash(*game);
        // SIGKILL cannot be caught, so the game gets no chance to save on the way out. Whatever
        // the next start needs must already be on disk.
        ASSERT_EQ(::kill(game->Pid(), SIGKILL), 0);
        // Close reports a death by signal as 128 plus the signal number, which is 137 for SIGKILL.
        EXPECT_EQ(game->Close(), 128 + SIGKILL);
    }
    // Starts at the same time as the killed run, so the amount must again be that of the one hour,
    // neither lost nor counted twice.
    auto game = StartAt(data, kStartPlus1h);
    engine::Json state = game->SendOk("state");
    EXPECT_EQ(state.at("offline").at("pending"), expected) << "still owed after the kill";
    EXPECT_EQ(state.at("cash"), cashAtKill);
    WaitForPanel(*game, "WelcomeBackHudView");
    game->SendOk("click CollectAway");
    EXPECT_EQ(Cash(*game), cashAtKill + expected);
    EXPECT_EQ(game->Close(), 0);

    // A third start at the same time checks the other half: once collected, the amount is not owed
    // again.
    game = StartAt(data, kStartPlus1h);
    game->SendOk("advance 3");
    state = game->SendOk("state");
    EXPECT_EQ(state.at("offline").at("pending"), 0);
    EXPECT_FALSE(PanelOpen(state, "WelcomeBackHudView"));
    EXPECT_EQ(state.at("cash"), cashAtKill + expected);
}

TEST(ComingBackAndWatchingAnAdvert, DoublesTheEarningsOnlyWhenTheAdvertIsWatchedToItsEnd) {
    TempDir data;
    PlayOnceWithStaff(data, true);
    // Started by hand because StartAt has no way to pass the extra advert arguments.
    std::vector<std::string> args = DriverArgsAt(data.Path(), kStartPlus1h);
    args.insert(args.end(), {"--ads", "ok"});
    DriverClient game(HOTEL_BINARY, args);
    WaitUntilPlaying(game);
    const int64_t owed = Room0AwayCash(3600);
    WaitForPanel(game, "WelcomeBackHudView");
    const int64_t before = Cash(game);
    // Plays one advert for the given seconds and closes it. A failed assertion inside leaves only
    // this lambda, and the test goes on with its own checks.
    const auto watch = [&game](double seconds) {
        // The loaded flag stays up while the next advert loads after one was shown: a second lets it land.
        game.SendOk("advance 1");
        ASSERT_TRUE(game.SendOk("until ads.rewardedReady==true max 600").at("met").get<bool>());
        game.SendOk("click DoubleAway");
        ASSERT_FALSE(game.SendOk("state").at("ads").at("showing").is_null()) << "no advert on screen";
        game.SendOk("advance " + std::to_string(seconds));
        game.SendOk("click TestAdvertClose");
    };

    watch(2.1);  // closed as soon as it may be: no reward
    engine::Json state = game.SendOk("state");
    EXPECT_EQ(state.at("cash"), before);
    // An advert closed early costs nothing: the amount is still owed and the panel stays open,
    // which is what lets the second try below happen.
    EXPECT_EQ(state.at("offline").at("pending"), owed);
    EXPECT_TRUE(PanelOpen(state, "WelcomeBackHudView"));

    watch(5.1);
    state = game.SendOk("state");
    // Twice the amount in total, not twice on top of it: 100 owed brings 200. The cash noted
    // before the first try still serves, as that try paid nothing.
    EXPECT_EQ(state.at("cash"), before + 2 * owed);
    EXPECT_EQ(state.at("offline").at("pending"), 0);
    EXPECT_FALSE(PanelOpen(state, "WelcomeBackHudView"));
}

// Moves the calendar and restarts from start-up, where the streak and the time away are counted;
// dismisses the welcome back (nothing earned without staff) when it opens first.
engine::Json RestartAt(DriverClient& game, const std::string& now) {
    // The calendar is moved inside the running game and the reload keeps the same process, unlike
    // StartAt, which begins a new one.
    game.SendOk("clock set " + now);
    game.SendOk("reload");
    WaitUntilPlaying(game);
    // Leaves time for the first panel to open by itself. Which one it is decides whether there is
    // a welcome back to dismiss.
    game.SendOk("advance 1.5");
    const engine::Json first = game.SendOk("state");
    if (PanelOpen(first, "WelcomeBackHudView")) {
        EXPECT_FALSE(PanelOpen(first, "DailyRewardHudView")) << "one panel at a time";
        game.SendOk("click CollectAway");
    }
    // The daily calendar may open only after the welcome back has gone, so a moment passes before
    // the state is returned.
    game.SendOk("advance 0.1");
    return game.SendOk("state");
}

TEST(TheDailyRewardAcrossDays, GivesDayOneThenDayTwoAndStartsOverAfterAMissedDay) {
    TempDir data;
    auto game = StartAt(data, kStart);
    game->SendOk("advance 2");
    engine::Json state = game->SendOk("state");
    EXPECT_FALSE(PanelOpen(state, "DailyRewardHudView"))
        << "a new game starts with the guide, not the calendar";
    EXPECT_EQ(state.at("daily").at("day"), 1);
    EXPECT_TRUE(state.at("daily").at("canClaim").get<bool>());
    const engine::Json rewards = state.at("daily").at("rewards");
    // The rewards are read by index up to 6 below, so a shorter list has to stop the test here.
    ASSERT_EQ(rewards.size(), 7u);
    EXPECT_GT(rewards.at(6).get<int64_t>(), rewards.at(5).get<int64_t>()) << "the last day is the best";

    game->SendOk("click DailyButton");
    ASSERT_TRUE(PanelOpen(game->SendOk("state"), "DailyRewardHudView"));
    int64_t before = Cash(*game);
    game->SendOk("click ClaimDaily");
    // Rewards are indexed from 0, so day 1 pays entry 0 and day 2 pays entry 1.
    EXPECT_EQ(Cash(*game), before + rewards.at(0).get<int64_t>());
    EXPECT_TRUE(game->SendOk("state").at("daily").at("claimed").get<bool>());
    // The claim button is off once claimed: a second tap finds nothing to press.
    EXPECT_FALSE(game->Send("click ClaimDaily").value("ok", true));
    EXPECT_EQ(Cash(*game), before + rewards.at(0).get<int64_t>());
    game->SendOk("click CloseDaily");

    // Later the same day: no calendar by itself, nothing more to claim.
    state = RestartAt(*game, "2026-03-01T20:00:00");
    // Twelve hours after the first start but on the same date: the date decides whether a claim is
    // open, not the hours that have passed.
    EXPECT_FALSE(PanelOpen(state, "DailyRewardHudView"));
    EXPECT_FALSE(state.at("daily").at("canClaim").get<bool>());

    // The next day it opens by itself on day 2.
    state = RestartAt(*game, "2026-03-02T09:00:00");
    ASSERT_TRUE(PanelOpen(state, "DailyRewardHudView")) << state.at("panels").dump();
    EXPECT_EQ(state.at("daily").at("day"), 2);
    before = Cash(*game);
    game->SendOk("click ClaimDaily");
    EXPECT_EQ(Cash(*game), before + state.at("daily").at("rewards").at(1).get<int64_t>());
    game->SendOk("click CloseDaily");

    // More than two days later the streak is broken, and the week starts over.
    state = RestartAt(*game, "2026-03-04T11:00:00");
    // From 2 March 09:00 to 4 March 11:00 is 50 hours, with no start on 3 March. The day therefore
    // goes back to 1 instead of on to 3, and its reward can be claimed again.
    EXPECT_EQ(state.at("daily").at("day"), 1);
    EXPECT_TRUE(PanelOpen(state, "DailyRewardHudView"));
    EXPECT_TRUE(state.at("daily").at("canClaim").get<bool>());
}

}  // namespace
}  // namespace scenarios
