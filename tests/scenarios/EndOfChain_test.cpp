#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "scenarios/PlayThrough.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// The whole chain from a fresh save, as the driver plays it: each hotel to its last level, its
// elevator bought and taken, then past the last hotel's last level (the celebration) into a
// renovation of the first hotel, played to its last level again. A table of each hotel's pace is
// printed, the renovated hotel beside its first play. Game hours; minutes of wall time.
namespace {

constexpr double kBudgetPerHotel = 4 * 60 * 60;  // game seconds
// Loose bounds on the pace of every hotel's first level and of its stretches with nothing to buy.
constexpr double kLevelTwoWithin = 7 * 60;
constexpr double kLongestWaitWithin = 4 * 60;

struct Pace {
    std::string name;
    int64_t arrivalCash = 0;
    double firstPurchase = -1;   // seconds from arrival to the first thing bought
    double levelTwo = -1;        // seconds from arrival to level 2
    double lastLevel = -1;       // seconds from arrival to the last level
    double longestWait = 0;      // the longest stretch before the last level with nothing affordable
    std::vector<double> levels;  // seconds spent at each level
};

// Something the wallet pays for in full is on sale: a place's or a staff member's open buy zone.
bool AnythingAffordable(const engine::Json& state) {
    const int64_t wallet = state.at("cash").get<int64_t>();
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("type") != "BuyUpdate" || zone.at("owner").is_null()) continue;
        const std::string owner = zone.at("owner");
        for (const char* list : {"places", "staff"}) {
            if (!state.contains(list)) continue;
            for (const engine::Json& place : state.at(list)) {
                if (place.at("id") != owner || place.value("locked", false)) continue;
                if (place.value("maxed", false) && place.value("bought", false)) continue;
                const std::string kind = place.contains("kind") ? place.at("kind") : place.at("type");
                if (kind == "Area" && place.at("state") != "AreaReadyToPurchaseState") continue;
                if (kind == "Elevator" && place.at("state") != "ElevatorReadyToPurchaseState") continue;
                const int64_t owed = place.at("bought").get<bool>() ? place.at("priceUpdate").get<int64_t>()
                                                                    : place.at("price").get<int64_t>();
                if (owed > 0 && owed <= wallet) return true;
            }
        }
    }
    return false;
}

int Purchases(const engine::Json& state) {
    int bought = 0;
    for (const engine::Json& place : state.at("places"))
        bought += (place.at("bought").get<bool>() ? 1 : 0) + place.value("lvl", 0);
    return bought;
}

// Plays the current hotel to its last level with the shared player, measuring its pace.
Pace PlayHotel(scenarios::HotelPlayer& player, const std::string& name) {
    Pace pace;
    pace.name = name;
    engine::Json state = player.State();
    const double arrived = state.at("time").get<double>();
    const int last = scenarios::HotelPlayer::LastLevel(state);
    pace.arrivalCash = state.at("cash").get<int64_t>();
    const int boughtAtArrival = Purchases(state);
    double levelStart = arrived;
    double waitingSince = -1;
    int level = state.at("level").get<int>();
    while (level < last && state.at("time").get<double>() < arrived + kBudgetPerHotel) {
        player.Step();
        state = player.State();
        const double now = state.at("time").get<double>();
        if (pace.firstPurchase < 0 && Purchases(state) > boughtAtArrival) pace.firstPurchase = now - arrived;
        if (AnythingAffordable(state)) {
            if (waitingSince >= 0) pace.longestWait = std::max(pace.longestWait, now - waitingSince);
            waitingSince = -1;
        } else if (waitingSince < 0) {
            waitingSince = now;
        }
        const int reached = state.at("level").get<int>();
        if (reached != level) {
            pace.levels.push_back(now - levelStart);
            levelStart = now;
            if (reached >= 2 && pace.levelTwo < 0) pace.levelTwo = now - arrived;
            // A wait ends with the level: the level's reward and the new area's offers follow.
            if (waitingSince >= 0) pace.longestWait = std::max(pace.longestWait, now - waitingSince);
            waitingSince = -1;
            level = reached;
        }
    }
    player.TendPanels();
    if (level >= last) pace.lastLevel = levelStart - arrived;
    return pace;
}

void PrintPace(const Pace& pace) {
    std::printf("[ pace ] %-12s | %6lld | %5.0f | %5.0f | %6.0f | %5.0f |", pace.name.c_str(),
                static_cast<long long>(pace.arrivalCash), pace.firstPurchase, pace.levelTwo, pace.lastLevel,
                pace.longestWait);
    for (double seconds : pace.levels) std::printf(" %.0f", seconds);
    std::printf("\n");
}

void ExpectPacedLikeTheFirst(const Pace& pace) {
    SCOPED_TRACE(pace.name);
    ASSERT_GT(pace.lastLevel, 0) << "not finished within the budget";
    EXPECT_GE(pace.firstPurchase, 0);
    EXPECT_LT(pace.firstPurchase, 60) << "the start purse buys something at once";
    EXPECT_LT(pace.levelTwo, kLevelTwoWithin);
    EXPECT_LT(pace.longestWait, kLongestWaitWithin);
}

TEST(EndOfChain, EveryHotelIsPacedLikeTheFirstAndTheEndLeadsIntoARenovation) {
    testsupport::TempDir data("hotel-end-of-chain");
    testsupport::DriverClient game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(data.Path()));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("advance 1.5");  // the splash
    scenarios::HotelPlayer player(game);
    std::printf("[ pace ] hotel        | cash   | buy   | lvl 2 | last   | wait  | each level (s)\n");

    std::vector<Pace> paces;
    for (int hotel = 1; hotel <= 3; ++hotel) {
        ASSERT_EQ(player.State().at("hotel"), hotel);
        paces.push_back(PlayHotel(player, "hotel " + std::to_string(hotel)));
        PrintPace(paces.back());
        ExpectPacedLikeTheFirst(paces.back());
        if (hotel == 3) break;
        const engine::Json state =
            player.PlayUntilElevatorBought(player.State().at("time").get<double>() + kBudgetPerHotel);
        ASSERT_TRUE(scenarios::HotelPlayer::Elevator(state).at("bought").get<bool>()) << state.dump();
        player.TravelByElevator(hotel + 1);
    }

    // The end: confetti and the chain's figures, then the hotels panel with the renovation offers.
    engine::Json state = scenarios::WaitForPanel(game, "CelebrationHudView");
    const engine::Json texts = scenarios::FindPanel(state, "CelebrationHudView").at("texts");
    EXPECT_EQ(texts.at("_hotelsText"), "HOTELS FINISHED: 3");
    EXPECT_NE(texts.at("_guestsText"), "GUESTS SERVED: 0");
    EXPECT_NE(texts.at("_cashText").get<std::string>().find("CASH EARNED"), std::string::npos);
    EXPECT_NE(texts.at("_timeText").get<std::string>().find(" h "), std::string::npos) << texts.dump();
    const engine::Json elevator = scenarios::HotelPlayer::Elevator(state);
    EXPECT_EQ(elevator.at("label").at("info"), "ALL HOTELS OPEN");
    game.SendOk("click Continue");
    state = scenarios::WaitForPanel(game, "HotelsHudView");
    for (const engine::Json& slot : scenarios::FindPanel(state, "HotelsHudView").at("slots"))
        EXPECT_TRUE(slot.at("canRenovate").get<bool>()) << slot.dump();

    const int64_t wallet = state.at("cash").get<int64_t>();
    game.SendOk("click RenovateHotel1");
    state = scenarios::WaitForPanel(game, "RenovationHudView");
    game.SendOk("click ConfirmRenovation");
    ASSERT_TRUE(game.SendOk("until hotel==1 max 600").value("met", false));
    scenarios::WaitUntilPlaying(game);
    game.SendOk("advance 1.5");
    state = player.State();
    EXPECT_EQ(state.at("level"), 1);
    EXPECT_EQ(state.at("cash"), wallet) << "the wallet is kept";
    EXPECT_EQ(scenarios::Prefs(game).at("HotelStars1"), 1);
    EXPECT_FALSE(scenarios::GetPlace(state, "Hotel1Room1").at("bought").get<bool>());

    paces.push_back(PlayHotel(player, "hotel 1 *"));
    PrintPace(paces.back());
    ASSERT_GT(paces.back().lastLevel, 0);
    std::printf("[ pace ] hotel 1 renovated: %.0f s to its last level, %.0f%% of its first play\n",
                paces.back().lastLevel, 100 * paces.back().lastLevel / paces.front().lastLevel);
    EXPECT_LT(paces.back().lastLevel, paces.front().lastLevel * 0.75) << "a renovated hotel plays faster";
}

}  // namespace
