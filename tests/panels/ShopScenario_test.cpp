/*
 * Tests the cool-downs between a shop product's free rewards. Advance() takes a reward at a given
 * time, stores its progress in the preferences and returns the minutes until the next one, while
 * SecondsLeft() tells how long is still to wait. The clock is passed in as a value, so the tests
 * move time by plain addition. The last tests cover the text form in which dates are saved.
 */
#include "panels/ShopScenario.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "config/ShopProductConfig.h"
#include "engine/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

const engine::CalendarTime kStart = *engine::ParseLocalIso("2026-03-01T08:00:00");
constexpr int kAllScenariosHours = 24;
constexpr int kNoScenarioMinutes = 30;

// The preferences are passed by reference and must outlive the returned scenario. "cash" is the
// product key that its saved entries start with.
ui::ShopScenario Ladder(engine::PrefsStore& prefs, std::vector<int> cooldowns,
                        int allHours = kAllScenariosHours) {
    return ui::ShopScenario(prefs, "cash", {std::move(cooldowns), allHours, kNoScenarioMinutes});
}

struct LadderCase {
    const char* name;
    std::vector<int> cooldowns;
    std::vector<int> expected;  // minutes of each cool-down, one reward taken as the last one ends
};

// With {10, 20, 40} the first reward already returns 20, the next 40, and 40 then repeats. A
// one-entry list has nothing to skip to, so it repeats from the start.
TEST(ShopScenarioLadder, EachRewardTakesTheNextCooldownAndTheLastRepeats) {
    const std::vector<LadderCase> cases = {
        {"the first reward skips the first entry", {10, 20, 40}, {20, 40, 40, 40}},
        {"a single entry is every cool-down", {15}, {15, 15, 15}},
        {"an empty list has the fixed length", {}, {kNoScenarioMinutes, kNoScenarioMinutes}},
    };
    for (const LadderCase& test : cases) {
        SCOPED_TRACE(test.name);
        engine::MemoryPrefsStore prefs;
        ui::ShopScenario ladder = Ladder(prefs, test.cooldowns);
        engine::CalendarTime now = kStart;
        EXPECT_LE(ladder.SecondsLeft(now), 0.0) << "a product never taken is free";
        for (const int minutesExpected : test.expected) {
            EXPECT_EQ(ladder.Advance(now), minutesExpected);
            EXPECT_DOUBLE_EQ(ladder.SecondsLeft(now), minutesExpected * 60.0);
            now += minutes(minutesExpected);
            EXPECT_LE(ladder.SecondsLeft(now), 0.0);
        }
    }
}

TEST(ShopScenarioLadder, TheFirstRewardAfterTheResetTimeStartsTheLadderAgain) {
    engine::MemoryPrefsStore prefs;
    ui::ShopScenario ladder = Ladder(prefs, {10, 20, 40}, 1);
    EXPECT_EQ(ladder.Advance(kStart), 20);
    EXPECT_EQ(ladder.Advance(kStart + minutes(20)), 40);
    EXPECT_EQ(ladder.AllScenariosDate(kStart), kStart + hours(1)) << "the cycle began with its first reward";
    // The cycle began at kStart and lasts one hour; the reward at 20 minutes did not extend it. At
    // 61 minutes it is over, so the ladder returns 20 again and the next reset falls at 121
    // minutes.
    EXPECT_EQ(ladder.Advance(kStart + minutes(61)), 20);
    EXPECT_EQ(ladder.ScenarioIndex(), 1);
    EXPECT_EQ(ladder.AllScenariosDate(kStart), kStart + minutes(61) + hours(1));
}

TEST(ShopScenarioLadder, ADebugBuildUsesTheDebugListEvenWhenItIsEmpty) {
    config::ShopProductWithScenarioConfig product;
    product.Scenario = {10, 20};
    product.ScenarioDebug = {1, 2};
    EXPECT_EQ(ui::ShopScenario::CooldownsFor(product, true), (std::vector<int>{1, 2}));
    EXPECT_EQ(ui::ShopScenario::CooldownsFor(product, false), (std::vector<int>{10, 20}));
    // An empty debug list is not replaced by the normal one, so the fixed 30 minutes apply.
    product.ScenarioDebug.clear();
    engine::MemoryPrefsStore prefs;
    ui::ShopScenario ladder = Ladder(prefs, ui::ShopScenario::CooldownsFor(product, true));
    EXPECT_EQ(ladder.Advance(kStart), kNoScenarioMinutes);
}

TEST(ShopDates, AreSavedAsUtcTicksAndReadBackExactly) {
    const engine::CalendarTime newYearUtc{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};
    // Ticks are 100 ns counted from the start of year 1: 739,616 days of 864,000,000,000 ticks
    // each. A microsecond is ten ticks, so the odd time below survives the round trip exactly.
    EXPECT_EQ(ui::FormatShopDate(newYearUtc), "639028224000000000");
    const engine::CalendarTime odd = newYearUtc + std::chrono::microseconds(1234567);
    EXPECT_EQ(ui::ParseShopDate(ui::FormatShopDate(odd)), odd);
    // Trailing letters, a minus sign and a number too large for 64 bits are refused as a whole,
    // not read in part.
    for (const char* broken : {"", "soon", "12abc", "-5", "99999999999999999999"})
        EXPECT_FALSE(ui::ParseShopDate(broken).has_value()) << broken;
}

TEST(ShopDates, AnUnreadableDateCountsAsNowWithAWarning) {
    engine::MemoryPrefsStore prefs;
    prefs.SetString("cashscenarioDate", "2026-03-01 10:00");
    // Empties the log first, so that the lines taken later come from this scenario.
    engine::LogSink::Instance().TakeLines();
    ui::ShopScenario ladder = Ladder(prefs, {10});
    EXPECT_DOUBLE_EQ(ladder.SecondsLeft(kStart), 0.0);
    const auto lines = engine::LogSink::Instance().TakeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, engine::LogLevel::Warning);
    EXPECT_NE(lines.back().text.find("cash"), std::string::npos);
}

}  // namespace
