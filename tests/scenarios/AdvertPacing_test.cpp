#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "scenarios/PlayThrough.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::TempDir;

const std::string kBonusLog = "Bonus coin tetiklendi, miktar: ";

// What a player who takes every advert offered meets in the first minutes of a new game.
struct AdvertFigures {
    std::vector<double> interstitials;  // game time of each one shown
    std::vector<double> bonuses;        // game time of each bonus paid
    int64_t bonusCash = 0;

    double ShortestInterval() const {
        double shortest = -1;
        for (size_t i = 1; i < interstitials.size(); ++i) {
            const double gap = interstitials[i] - interstitials[i - 1];
            if (shortest < 0 || gap < shortest) shortest = gap;
        }
        return shortest;
    }

    std::string Text() const {
        std::string text = "interstitials shown: " + std::to_string(interstitials.size()) + " at [";
        for (double at : interstitials) text += std::to_string(static_cast<int>(at)) + " ";
        text += "] s; shortest interval: " + std::to_string(ShortestInterval()) +
                " s; bonus adverts paid: " + std::to_string(bonuses.size()) +
                ", cash from them: " + std::to_string(bonusCash);
        return text;
    }
};

// The bonus button, when it can be tapped: watches the advert to its end and notes what it paid.
// True when an advert was watched.
bool TakeBonus(DriverClient& game, AdvertFigures& figures) {
    if (!game.Send("click BonusAdButton").value("ok", false)) return false;
    const engine::Json showing = game.SendOk("state").at("ads").at("showing");
    if (showing.is_null() || showing.at("format") != "rewarded") return false;
    LogLines(game);
    game.SendOk("advance 5.1");
    game.SendOk("click TestAdvertClose");
    for (const engine::Json& line : LogLines(game)) {
        const std::string text = line.at("text").get<std::string>();
        if (!text.starts_with(kBonusLog)) continue;
        figures.bonusCash += std::stoll(text.substr(kBonusLog.size()));
        figures.bonuses.push_back(game.SendOk("state").at("time").get<double>());
    }
    return true;
}

// Plays a new game for `seconds` of game time as the scenario player does, closing every
// interstitial as soon as it may be closed, and taking the bonus when it is offered, at most once a
// minute (a player who taps it now and then, not one who does nothing else).
AdvertFigures PlayTakingEveryAdvert(DriverClient& game, double seconds) {
    constexpr double kBonusAtMostEvery = 60;
    HotelPlayer player(game);
    AdvertFigures figures;
    double lastBonusTry = -kBonusAtMostEvery;
    for (;;) {
        const engine::Json state = game.SendOk("state");
        const double now = state.at("time").get<double>();
        if (now >= seconds) {
            figures.interstitials = state.at("ads").at("interstitialTimes").get<std::vector<double>>();
            return figures;
        }
        if (!state.at("ads").at("showing").is_null()) {
            game.SendOk("advance 2.1");
            game.Send("click TestAdvertClose");
            continue;
        }
        if (now - lastBonusTry >= kBonusAtMostEvery) {
            lastBonusTry = now;
            if (TakeBonus(game, figures)) continue;
        }
        player.Step();
    }
}

TEST(AdvertPacing, APlayerTakingEveryAdvertMeetsThemSpacedOutInTheFirstHalfHour) {
    TempDir data("hotel-ads-pacing");
    std::vector<std::string> args = DriverArgsAt(data.Path(), "2026-03-01T08:00:00");
    args.insert(args.end(), {"--ads", "ok"});
    DriverClient game(HOTEL_BINARY, args);
    game.SetReplyTimeout(std::chrono::minutes(5));
    WaitUntilPlaying(game);

    const AdvertFigures figures = PlayTakingEveryAdvert(game, 30 * 60);
    std::printf("first 30 minutes: %s\n", figures.Text().c_str());
    RecordProperty("figures", figures.Text());

    const engine::Json config =
        ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "GameConfig.json");
    const double firstDelay = config.at("InterstitialFirstDelay").get<double>();
    const double minInterval = config.at("InterstitialMinInterval").get<double>();
    const double bonusCooldown = config.at("RewardedBonusCooldown").get<double>();
    ASSERT_FALSE(figures.interstitials.empty()) << figures.Text();
    EXPECT_GE(figures.interstitials.front(), firstDelay) << figures.Text();
    if (figures.interstitials.size() > 1) {
        EXPECT_GE(figures.ShortestInterval(), minInterval) << figures.Text();
    }
    ASSERT_FALSE(figures.bonuses.empty()) << figures.Text();
    // The gaps are those of play: the bot's checks fall between its moves.
    for (size_t i = 1; i < figures.bonuses.size(); ++i)
        EXPECT_GE(figures.bonuses[i] - figures.bonuses[i - 1], bonusCooldown) << figures.Text();
}

}  // namespace
}  // namespace scenarios
