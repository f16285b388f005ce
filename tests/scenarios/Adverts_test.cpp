#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace scenarios {
namespace {

using testsupport::DriverClient;
using testsupport::TempDir;

const std::string kStart = "2026-03-01T08:00:00";
const std::string kClose = "click TestAdvertClose";
const std::string kShopClose = "click Game/HudCanvas/ShopHud/Card/Close";

std::vector<std::string> AdsArgs(const std::string& dataDir, const std::string& mode) {
    std::vector<std::string> args = DriverArgsAt(dataDir, kStart);
    args.insert(args.end(), {"--ads", mode});
    return args;
}

bool Logged(const engine::Json& lines, const std::string& text) {
    for (const engine::Json& line : lines)
        if (line.at("text") == text) return true;
    return false;
}

// The loaded flags stay up while the next advert loads after one was shown: a second's wait lets it land.
void WaitForAdverts(DriverClient& game) {
    game.SendOk("advance 1");
    const engine::Json ready =
        game.SendOk("until ads.interstitialReady==true && ads.rewardedReady==true max 120");
    ASSERT_TRUE(ready.at("met").get<bool>()) << ready.dump();
}

// Watches the advert on screen to its end, or only until it may be closed, and closes it.
void WatchAndClose(DriverClient& game, bool toTheEnd) {
    const engine::Json showing = game.SendOk("state").at("ads").at("showing");
    ASSERT_FALSE(showing.is_null()) << "no advert on screen";
    game.SendOk(toTheEnd ? "advance 5.1" : "advance 2.1");
    game.SendOk(kClose);
    ASSERT_TRUE(game.SendOk("state").at("ads").at("showing").is_null());
}

engine::Json ShopProduct(const engine::Json& state, const std::string& id) {
    const engine::Json shop = FindPanel(state, "ShopHudView");
    if (shop.is_null()) return nullptr;
    for (const engine::Json& product : shop.at("products"))
        if (product.at("id") == id) return product;
    return nullptr;
}

bool IsFree(const engine::Json& product) {
    return product.at("interactable").get<bool>() && product.at("price").get<std::string>().ends_with("FREE");
}

TEST(Adverts, BuyingARoomShowsAnInterstitialUntilTheNoAdvertsProductIsBought) {
    TempDir data("hotel-ads-interstitial");
    DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), "ok"));
    WaitUntilPlaying(game);
    game.SendOk("prefs set model string " + ModelText(1000, 1));
    game.SendOk("reload");
    WaitUntilPlaying(game);
    WaitForAdverts(game);

    auto buy = [&game](const std::string& id) {
        const engine::Json state = game.SendOk("state");
        const engine::Json zone = BuyZoneOf(state, id);
        ASSERT_FALSE(zone.is_null()) << id << " has no buy zone";
        game.SendOk(WalkCommand(zone.at("position")));
        const engine::Json bought =
            game.SendOk("until places." + std::to_string(PlaceIndex(state, id)) + ".bought==true max 600");
        ASSERT_TRUE(bought.at("met").get<bool>()) << bought.dump();
    };
    buy("Hotel1Room1");
    const engine::Json shown = game.SendOk("state").at("ads").at("showing");
    ASSERT_FALSE(shown.is_null());
    EXPECT_EQ(shown.at("format"), "interstitial");
    LogLines(game);
    WatchAndClose(game, false);
    game.SendOk("advance 1");
    const engine::Json lines = LogLines(game);
    EXPECT_TRUE(Logged(lines, "Geçiş reklamı kapandı")) << lines.dump();
    EXPECT_TRUE(Logged(lines, "Geçiş reklamı yüklendi")) << lines.dump();

    // The no-adverts product, bought in the sandbox store, goes from the shop and stops interstitials.
    game.SendOk("click ShopButton");
    game.SendOk("click NoAds");
    const engine::Json asking = game.SendOk("state");
    EXPECT_EQ(asking.at("ads").at("purchase"), "no_ads");
    EXPECT_EQ(FindPanel(asking, "PurchaseHudView").at("texts").at("_infoText"), "PURCHASE PROCESSING...");
    game.SendOk("click TestPurchaseBuy");
    const engine::Json afterPurchase = game.SendOk("state");
    EXPECT_FALSE(ShopProduct(afterPurchase, "no_ads").at("shown").get<bool>());
    EXPECT_NE(Prefs(game).at("model").get<std::string>().find("\"IsNoAds\":true"), std::string::npos);
    game.SendOk("advance 1.1");  // the purchase overlay clears a second after the outcome
    EXPECT_EQ(FindPanel(game.SendOk("state"), "PurchaseHudView").at("texts").at("_infoText"), "");
    game.SendOk(kShopClose);
    game.SendOk("click ShopButton");
    EXPECT_FALSE(ShopProduct(game.SendOk("state"), "no_ads").at("shown").get<bool>());
    game.SendOk(kShopClose);

    buy("Hotel1WC0");
    EXPECT_TRUE(game.SendOk("state").at("ads").at("showing").is_null());
    EXPECT_TRUE(Logged(LogLines(game), "No-adverts bought: interstitial not shown"));
}

TEST(Adverts, TheBonusButtonPaysAThousandOnlyForAnAdvertWatchedToTheEnd) {
    TempDir data("hotel-ads-bonus");
    DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), "ok"));
    WaitUntilPlaying(game);
    WaitForAdverts(game);
    const int64_t cash = game.SendOk("state").at("cash").get<int64_t>();

    game.SendOk("click BonusAdButton");
    WatchAndClose(game, true);
    EXPECT_EQ(game.SendOk("state").at("cash"), cash + 1000);
    const engine::Json prefs = Prefs(game);
    EXPECT_NE(prefs.at("model").get<std::string>().find("\"Cash\":" + std::to_string(cash + 1000)),
              std::string::npos);
    EXPECT_EQ(prefs.at("watch_ads_times"), 1);
    EXPECT_FALSE(prefs.contains("PendingRewardType"));
    EXPECT_TRUE(Logged(LogLines(game), "Bonus coin tetiklendi, miktar: 1000"));

    WaitForAdverts(game);
    game.SendOk("click BonusAdButton");
    WatchAndClose(game, false);
    EXPECT_EQ(game.SendOk("state").at("cash"), cash + 1000);
    EXPECT_EQ(Prefs(game).at("watch_ads_times"), 1);
}

TEST(Adverts, WithoutFillTheBonusButtonStartsALoadAtOnce) {
    TempDir data("hotel-ads-nofill");
    DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), "no-fill"));
    WaitUntilPlaying(game);
    game.SendOk("advance 1");
    const std::string failed = "Ödüllü reklam yüklenemedi: No fill: the test network has no advert to offer";
    EXPECT_TRUE(Logged(LogLines(game), failed));
    game.SendOk("click BonusAdButton");
    EXPECT_TRUE(game.SendOk("state").at("ads").at("showing").is_null());
    game.SendOk("advance 1");
    EXPECT_TRUE(Logged(LogLines(game), failed)) << "the tap started a new load";
}

TEST(Shop, FreeProductsCoolDownOnTheirLadderFollowTheCalendarAndStartAgain) {
    // A development build walks the short debug ladder instead (its unit tests cover it).
    if (HOTEL_DEVELOPMENT_BUILD) GTEST_SKIP() << "the release ladder's cool-downs need a release build";
    TempDir data("hotel-shop");
    DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), "ok"));
    WaitUntilPlaying(game);
    WaitForAdverts(game);
    game.SendOk("click ShopButton");
    engine::Json state = game.SendOk("state");
    EXPECT_TRUE(IsFree(ShopProduct(state, "cash_small"))) << state.dump();
    EXPECT_TRUE(IsFree(ShopProduct(state, "cash_big")));
    const int64_t cash = state.at("cash").get<int64_t>();

    // The first reward of a cycle: its own cash (no bonus besides), then the ladder's second entry.
    game.SendOk("click CashSmall");
    WatchAndClose(game, true);
    state = game.SendOk("state");
    EXPECT_EQ(state.at("cash"), cash + 100);
    engine::Json small = ShopProduct(state, "cash_small");
    EXPECT_FALSE(small.at("interactable").get<bool>());
    EXPECT_TRUE(small.at("price").get<std::string>().starts_with("<sprite=\"ClockIcon\" index=0> 14min 59"))
        << small.dump();
    EXPECT_TRUE(IsFree(ShopProduct(state, "cash_big")));
    game.SendOk("advance 60");
    EXPECT_TRUE(
        ShopProduct(game.SendOk("state"), "cash_small").at("price").get<std::string>().find(" 13min 59") !=
        std::string::npos);

    // Reopened once the cool-down is over, the product reads FREE; the next reward takes the next step.
    game.SendOk(kShopClose);
    game.SendOk("clock set 2026-03-01T08:16:00");
    game.SendOk("click ShopButton");
    ASSERT_TRUE(IsFree(ShopProduct(game.SendOk("state"), "cash_small")));
    WaitForAdverts(game);
    game.SendOk("click CashSmall");
    WatchAndClose(game, true);
    EXPECT_TRUE(
        ShopProduct(game.SendOk("state"), "cash_small").at("price").get<std::string>().find(" 59min 59") !=
        std::string::npos);

    // Back in the app an hour on: the open shop's countdown jumps to the true time left.
    game.SendOk("clock set 2026-03-01T08:46:00");
    game.SendOk("focus");
    EXPECT_TRUE(
        ShopProduct(game.SendOk("state"), "cash_small").at("price").get<std::string>().find(" 30min") !=
        std::string::npos);

    // A day after the cycle began, the ladder starts again.
    game.SendOk(kShopClose);
    game.SendOk("clock set 2026-03-02T08:30:00");
    game.SendOk("click ShopButton");
    WaitForAdverts(game);
    game.SendOk("click CashSmall");
    WatchAndClose(game, true);
    EXPECT_TRUE(
        ShopProduct(game.SendOk("state"), "cash_small").at("price").get<std::string>().find(" 14min 59") !=
        std::string::npos);
    EXPECT_EQ(Prefs(game).at("cash_smallscenarioIndex"), 1);
}

}  // namespace
}  // namespace scenarios
