#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// The first hotel's staff at work through the real game: from a save with area 1, both rooms, the
// toilet and the receptionists bought, and its cleaner and paper loader bought too, the player
// only stands aside. Every outcome comes from playing.
namespace {

engine::Json ReadConfig(const std::string& name) {
    return scenarios::ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "configs" /
                                   "hotel1" / (name + ".json"));
}

engine::Json FindStaff(const engine::Json& state, const std::string& id) {
    for (const engine::Json& member : state.at("staff")) {
        if (member.at("id") == id) return member;
    }
    return engine::Json();
}

class StaffAtWork : public ::testing::Test {
protected:
    void SetUp() override {
        scenarios::WaitUntilPlaying(_game);
        for (const std::string pref :
             {"IsPurchasedHotel1Room1 int 1", "LvlHotel1Reception0 int 2", "IsPurchasedHotel1WC0 int 1",
              "HotelProgress1 int 12", "IsPurchasedHotel1Cleaner0 int 1", "IsPurchasedHotel1Loader0 int 1"})
            _game.SendOk("prefs set " + pref);
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
        // The player stands in the open lobby, out of every zone.
        _game.SendOk("walk 0 1.5 max 900");
    }

    engine::Json State() { return _game.SendOk("state"); }

    testsupport::TempDir _data{"hotel-staff"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(StaffAtWork, ThirtyGameMinutesWithNoCleaningZoneOrEmptyCabinWaitingLong) {
    engine::Json state = State();
    const engine::Json cleaner = FindStaff(state, "Hotel1Cleaner0");
    const engine::Json loader = FindStaff(state, "Hotel1Loader0");
    ASSERT_FALSE(cleaner.is_null());
    ASSERT_FALSE(loader.is_null());
    ASSERT_EQ(cleaner.at("state"), "CleanerIdleState");
    ASSERT_EQ(loader.at("state"), "LoaderIdleState");
    ASSERT_TRUE(cleaner.at("bought").get<bool>());
    ASSERT_TRUE(loader.at("visible").get<bool>());
    const engine::Json second = FindStaff(state, "Hotel1Cleaner1");
    ASSERT_FALSE(second.is_null());
    EXPECT_FALSE(second.at("visible").get<bool>()) << "area 2 is not bought";

    // The bound. One cleaner serves both rooms of area 1: at worst all six pieces are used at once
    // and the last waits for five others, each a walk across the area (at most ~12 m at the
    // cleaner's 2 m/s, 6 s) and its cleaning (2.5 s): 5 × 8.5 ≈ 43 s. An empty cabin waits for the
    // loader to walk from home or the last cabin to the shelf and on to it (each at most ~14 m at
    // 2 m/s, 7 s) plus two 0.3 s flights, and for at most two cabins before it: 3 × 14.6 ≈ 44 s.
    // Sixty seconds leaves room for the detours round counters and walls.
    constexpr double kBound = 60.0;
    constexpr double kStep = 2.0;
    const double cleaning = ReadConfig("room0").at("Lvls").at(0).at("CleaningTime").get<double>();
    ASSERT_LE(cleaning, 3.0) << "the bound above assumes a cleaning of at most 3 s";

    std::map<std::string, double> waitingSince;  // zone or cabin → game time it was first seen waiting
    double longest = 0.0;
    int cleaned = 0;
    int refilled = 0;
    bool sawCleaning = false;
    bool sawCarrying = false;
    std::map<std::string, bool> wasOut;
    std::map<std::string, bool> wasWaiting;
    double now = 0.0;
    for (; now < 30 * 60; now += kStep) {
        _game.SendOk("advance " + std::to_string(kStep));
        state = State();
        std::map<std::string, bool> waiting;
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "Clean") continue;
            waiting["zone " + zone.at("position").dump()] = true;
        }
        const engine::Json toilet = scenarios::GetPlace(state, "Hotel1WC0");
        std::map<std::string, bool> out;
        for (const engine::Json& cabin : toilet.at("cabins")) {
            const std::string id = cabin.at("id").get<std::string>();
            out[id] = cabin.at("outOfPaper").get<bool>();
            if (out[id]) waiting["cabin " + id] = true;
            if (wasOut[id] && !out[id]) ++refilled;
        }
        for (const auto& [key, was] : wasWaiting) {
            if (was && !waiting.count(key) && key.rfind("zone", 0) == 0) ++cleaned;
        }
        for (const auto& [key, yes] : waiting) {
            if (!waitingSince.count(key)) waitingSince[key] = now;
            longest = std::max(longest, now - waitingSince[key]);
        }
        for (auto it = waitingSince.begin(); it != waitingSince.end();) {
            it = waiting.count(it->first) ? std::next(it) : waitingSince.erase(it);
        }
        wasOut = out;
        wasWaiting = waiting;
        const engine::Json c = FindStaff(state, "Hotel1Cleaner0");
        const engine::Json l = FindStaff(state, "Hotel1Loader0");
        sawCleaning |= c.at("state") == "CleanerCleaningState";
        sawCarrying |= !l.at("carrying").is_null();
        ASSERT_LE(longest, kBound) << "waited since " << now - longest << " s: " << state.at("zones").dump();
    }
    EXPECT_TRUE(sawCleaning);
    EXPECT_TRUE(sawCarrying);
    EXPECT_GT(cleaned, 10) << "the cleaner took zones off the registry";
    EXPECT_GT(refilled, 3) << "the loader refilled cabins";
    RecordProperty("longest_wait_seconds", std::to_string(longest));
    std::printf("longest wait %.1f s, %d refills\n", longest, refilled);
}

}  // namespace
