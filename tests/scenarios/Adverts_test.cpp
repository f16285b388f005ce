/*
 * Starts the game binary through a driver client, sends it text commands that click, walk and
 * advance time, and checks adverts, rewards and shop cool-downs against the JSON state, the stored
 * prefs and the log it gives back. Each test uses its own data directory, waits until the game is
 * playing and, where it needs an advert, until both formats are loaded. Progress is staged by
 * writing prefs and then reloading. Log checks depend on order: the log is read once before an
 * action so that the read after it holds only what the action caused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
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

// Every game starts at the same fixed clock time, which the shop test's later clock settings are
// reckoned from. An empty content path leaves the option out altogether, rather than passing an
// empty value.
std::vector<std::string> AdsArgs(const std::string& dataDir, const std::string& mode,
                                 const std::string& content = "") {
    std::vector<std::string> args = DriverArgsAt(dataDir, kStart);
    args.insert(args.end(), {"--ads", mode});
    if (!content.empty()) args.insert(args.end(), {"--content", content});
    return args;
}

// A copy of the content whose advert numbers are those of the plain flow: every request for an
// interstitial shows one, and the bonus pays 1000 with no wait.
class PlainAdvertFlowContent {
public:
    // Works on a recursive copy, so the content directory shared with the other tests stays as it
    // is. The bonus is set for each hotel, so the 1000 holds whichever hotel is being played.
    PlainAdvertFlowContent() {
        std::filesystem::copy(HOTEL_CONTENT_DIR, _dir.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file =
            std::filesystem::path(_dir.Path()) / "resources" / "GameConfig.json";
        engine::Json config = ReadJsonFile(file);
        for (const char* field :
             {"InterstitialFirstDelay", "InterstitialFirstLevel", "InterstitialMinInterval",
              "InterstitialQuietAfterEvent", "RewardedBonusCooldown"})
            config[field] = 0;
        for (engine::Json& hotel : config.at("_hotels")) hotel["RewardedBonus"] = 1000;
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before a game is started on it.
        std::ofstream(file) << config.dump(2);
    }
    std::string Path() const { return _dir.Path(); }

private:
    // Tests declare the content object before the game, so it is destroyed after the game that
    // reads from the directory.
    TempDir _dir{"hotel-plain-adverts"};
};

// Reads the amount from the ordinary content, not from the plain copy, so tests follow a changed
// configuration without edits. An unknown scene index throws instead of returning a zero that
// could pass for an amount.
int64_t HotelBonus(int hotel) {
    const engine::Json config =
        ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "GameConfig.json");
    for (const engine::Json& entry : config.at("_hotels"))
        if (entry.at("SceneIndex") == hotel) return entry.at("RewardedBonus").get<int64_t>();
    throw std::runtime_error("no hotel " + std::to_string(hotel) + " in the configuration");
}

std::string BonusCaption(const engine::Json& state) {
    return FindPanel(state, "GamePlayHudView").at("texts").at("_bonusText").get<std::string>();
}

// The bonus button's countdown ("2:59") in seconds.
int CaptionSeconds(const engine::Json& state) {
    // With "2:59" the colon is at index 1, giving 2 * 60 + 59 = 179. A caption without a colon,
    // such as the "+" amount of a button that is ready, throws with the caption in the message.
    const std::string caption = BonusCaption(state);
    const size_t colon = caption.find(':');
    if (colon == std::string::npos) throw std::runtime_error("no countdown on the bonus button: " + caption);
    return std::stoi(caption.substr(0, colon)) * 60 + std::stoi(caption.substr(colon + 1));
}

int InterstitialsShown(DriverClient& game) {
    return static_cast<int>(game.SendOk("state").at("ads").at("interstitialTimes").size());
}

// Matches a prefix, for lines whose ending varies, such as the reason an interstitial was held
// back; Logged below wants the whole line.
bool LoggedStart(const engine::Json& lines, const std::string& start) {
    for (const engine::Json& line : lines)
        if (line.at("text").get<std::string>().starts_with(start)) return true;
    return false;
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
    // A fatal assertion in a helper returns from the helper only. The calling test is marked as
    // failed but carries on with its next statement.
    ASSERT_TRUE(ready.at("met").get<bool>()) << ready.dump();
}

// Watches the advert on screen to its end, or only until it may be closed, and closes it.
void WatchAndClose(DriverClient& game, bool toTheEnd) {
    const engine::Json showing = game.SendOk("state").at("ads").at("showing");
    ASSERT_FALSE(showing.is_null()) << "no advert on screen";
    // The two waits lie on either side of the reward: closing after 5.1 seconds pays a rewarded
    // advert, while closing after 2.1 is allowed but pays nothing.
    game.SendOk(toTheEnd ? "advance 5.1" : "advance 2.1");
    game.SendOk(kClose);
    ASSERT_TRUE(game.SendOk("state").at("ads").at("showing").is_null());
}

// Null stands for two cases, the shop panel not being there and the product not being listed.
// Callers go on to read fields with at(), which throws on null, so a missing product still ends
// the test.
engine::Json ShopProduct(const engine::Json& state, const std::string& id) {
    const engine::Json shop = FindPanel(state, "ShopHudView");
    if (shop.is_null()) return nullptr;
    for (const engine::Json& product : shop.at("products"))
        if (product.at("id") == id) return product;
    return nullptr;
}

// Only the end of the price is compared, since the text may open with sprite markup. The button
// must be tappable as well, so a FREE label on a greyed product does not count.
bool IsFree(const engine::Json& product) {
    return product.at("interactable").get<bool>() && product.at("price").get<std::string>().ends_with("FREE");
}

// The room or toilet on sale (or to upgrade) that the wallet pays for, the cheapest first.
std::string CheapestOnSale(const engine::Json& state) {
    std::string cheapest;
    int64_t lowest = 0;
    for (const engine::Json& place : state.at("places")) {
        // A purchase, or an upgrade of a place bought: both ask for an interstitial.
        const bool bought = place.at("bought").get<bool>();
        // A place at its top level gets price 0, which the filter below drops. One that is bought
        // but has no "maxed" field is treated the same way.
        const int64_t price = bought
                                  ? (place.value("maxed", true) ? 0 : place.at("priceUpdate").get<int64_t>())
                                  : place.at("price").get<int64_t>();
        // With 300 in cash and open rooms at 500, 250 and 200, the first is dropped here and the
        // 200 one is returned.
        if (place.value("locked", false) || price <= 0 || price > state.at("cash").get<int64_t>() ||
            (place.at("type") != "Room" && place.at("type") != "WC"))
            continue;
        // Buy works by walking into a zone, so a place without one could not be bought even if it
        // is affordable.
        if (BuyZoneOf(state, place.at("id").get<std::string>()).is_null()) continue;
        // The strict comparison keeps the first of two places at the same price, so the choice
        // follows the order of the state and is repeatable.
        if (cheapest.empty() || price < lowest) {
            cheapest = place.at("id").get<std::string>();
            lowest = price;
        }
    }
    // Throwing here, with the state in the message, shows why the test could not go on; an empty
    // id would fail later in Buy with less to go by.
    if (cheapest.empty()) throw std::runtime_error("nothing on sale: " + state.dump());
    return cheapest;
}

// Walks into the place's buy zone and stays until it is bought (or, bought already, upgraded).
void Buy(DriverClient& game, const std::string& id) {
    // This snapshot is from before the walk, so the level read from it below is the one the
    // upgrade has to exceed.
    const engine::Json state = game.SendOk("state");
    const engine::Json zone = BuyZoneOf(state, id);
    ASSERT_FALSE(zone.is_null()) << id << " has no buy zone";
    game.SendOk(WalkCommand(zone.at("position")));
    const engine::Json place = GetPlace(state, id);
    const std::string index = std::to_string(PlaceIndex(state, id));
    // The goal depends on what the place was beforehand: an unbought one waits for its bought
    // flag, a bought one at level 1 waits for level 2. Waiting for the flag on a bought place
    // would be met at once, before any upgrade. The wait ends when the condition holds, so callers
    // can look for an advert right after this returns.
    const engine::Json bought = game.SendOk(
        place.at("bought").get<bool>()
            ? "until places." + index + ".lvl==" + std::to_string(place.at("lvl").get<int>() + 1) + " max 600"
            : "until places." + index + ".bought==true max 600");
    ASSERT_TRUE(bought.at("met").get<bool>()) << bought.dump();
}

TEST(Adverts, WithThePlainFlowEveryPurchaseShowsAnInterstitialUntilTheNoAdvertsProductIsBought) {
    PlainAdvertFlowContent content;
    TempDir data("hotel-ads-interstitial");
    DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), "ok", content.Path()));
    WaitUntilPlaying(game);
    // The staged save is picked up by the reload, after which both waits are needed again: play
    // has to restart and adverts have to be loaded before a purchase can show one.
    game.SendOk("prefs set model string " + ModelText(1000, 1));
    game.SendOk("reload");
    WaitUntilPlaying(game);
    WaitForAdverts(game);

    const auto buy = [&game](const std::string& id) { Buy(game, id); };
    buy("Hotel1Room1");
    const engine::Json shown = game.SendOk("state").at("ads").at("showing");
    ASSERT_FALSE(shown.is_null());
    EXPECT_EQ(shown.at("format"), "interstitial");
    // The result is dropped on purpose: it clears away the lines logged so far, so the two
    // messages looked for below must come from closing this advert.
    LogLines(game);
    WatchAndClose(game, false);
    // This second gives the next advert time to load, which the second of the two log lines
    // confirms.
    game.SendOk("advance 1");
    const engine::Json lines = LogLines(game);
    EXPECT_TRUE(Logged(lines, "Geçiş reklamı kapandı")) << lines.dump();
    EXPECT_TRUE(Logged(lines, "Geçiş reklamı yüklendi")) << lines.dump();
    // The very next purchase shows the next one at once.
    TendPanels(game);
    // The state is read afresh, because the first purchase has changed both the cash and what is
    // on sale.
    buy(CheapestOnSale(game.SendOk("state")));
    ASSERT_FALSE(game.SendOk("state").at("ads").at("showing").is_null());
    WatchAndClose(game, false);
    game.SendOk("advance 1");
    TendPanels(game, true);

    // The no-adverts product, bought in the sandbox store, goes from the shop and stops interstitials.
    game.SendOk("click ShopButton");
    game.SendOk("click NoAds");
    const engine::Json asking = game.SendOk("state");
    // The store's question is still open at this point, so the purchase is pending and the overlay
    // shows its processing text.
    EXPECT_EQ(asking.at("ads").at("purchase"), "no_ads");
    EXPECT_EQ(FindPanel(asking, "PurchaseHudView").at("texts").at("_infoText"), "PURCHASE PROCESSING...");
    game.SendOk("click TestPurchaseBuy");
    const engine::Json afterPurchase = game.SendOk("state");
    EXPECT_FALSE(ShopProduct(afterPurchase, "no_ads").at("shown").get<bool>());
    // Searches the saved model as text, so this also proves that the purchase was stored at once,
    // without a restart.
    EXPECT_NE(Prefs(game).at("model").get<std::string>().find("\"IsNoAds\":true"), std::string::npos);
    game.SendOk("advance 1.1");  // the purchase overlay clears a second after the outcome
    EXPECT_EQ(FindPanel(game.SendOk("state"), "PurchaseHudView").at("texts").at("_infoText"), "");
    game.SendOk(kShopClose);
    // Opening the shop a second time checks that the product stays hidden when the panel is shown
    // anew, not just right after the purchase.
    game.SendOk("click ShopButton");
    EXPECT_FALSE(ShopProduct(game.SendOk("state"), "no_ads").at("shown").get<bool>());
    game.SendOk(kShopClose);

    // The purchase itself must still succeed, which Buy asserts. The log line shows that an
    // interstitial was asked for and refused, so the empty screen is not merely a missing request.
    buy(CheapestOnSale(game.SendOk("state")));
    EXPECT_TRUE(game.SendOk("state").at("ads").at("showing").is_null());
    EXPECT_TRUE(Logged(LogLines(game), "No-adverts bought: interstitial not shown"));
}

TEST(Adverts, WithThePlainFlowTheBonusButtonPaysAThousandOnlyForAnAdvertWatchedToTheEnd) {
    PlainAdvertFlowContent content;
    TempDir data("hotel-ads-bonus");
    DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), "ok", content.Path()));
    WaitUntilPlaying(game);
    WaitForAdverts(game);
    // Taken as a baseline, so the checks do not depend on how much cash a new game starts with.
    const int64_t cash = game.SendOk("state").at("cash").get<int64_t>();

    game.SendOk("click BonusAdButton");
    WatchAndClose(game, true);
    EXPECT_EQ(game.SendOk("state").at("cash"), cash + 1000);
    const engine::Json prefs = Prefs(game);
    // The reward must be in the stored model as well as in the running state, so that it would
    // survive the game being closed now.
    EXPECT_NE(prefs.at("model").get<std::string>().find("\"Cash\":" + std::to_string(cash + 1000)),
              std::string::npos);
    // The counter goes up by one for a paid advert and no pending reward is left in the prefs, so
    // the same advert leaves nothing behind to be paid again.
    EXPECT_EQ(prefs.at("watch_ads_times"), 1);
    EXPECT_FALSE(prefs.contains("PendingRewardType"));
    EXPECT_TRUE(Logged(LogLines(game), "Bonus coin tetiklendi, miktar: 1000"));

    WaitForAdverts(game);
    game.SendOk("click BonusAdButton");
    // Closed early this time: the cash and the counter must both stay at their values from the
    // first advert.
    WatchAndClose(game, false);
    EXPECT_EQ(game.SendOk("state").at("cash"), cash + 1000);
    EXPECT_EQ(Prefs(game).at("watch_ads_times"), 1);
}

TEST(Adverts, WithoutAnAdvertToShowNoAdvertButtonCanBeTapped) {
    // "no-fill" still makes requests, which fail and are logged, hence the extra checks for that
    // mode. Each pass has its own directory and game, so nothing carries over.
    for (const std::string mode : {"no-fill", "off"}) {
        SCOPED_TRACE(mode);
        TempDir data("hotel-ads-none");
        DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), mode));
        WaitUntilPlaying(game);
        game.SendOk("advance 1");
        if (mode == "no-fill") {
            EXPECT_TRUE(
                Logged(LogLines(game),
                       "Ödüllü reklam yüklenemedi: No fill: the test network has no advert to offer"));
            EXPECT_EQ(FindPanel(game.SendOk("state"), "GamePlayHudView").at("texts").at("_bonusStatusText"),
                      "No advert right now");
            // The first failure was already read from the log above, so finding the same message
            // after this wait means that a second request was made.
            game.SendOk("advance 30.1");
            EXPECT_TRUE(Logged(LogLines(game),
                               "Ödüllü reklam yüklenemedi: No fill: the test network has no advert to offer"))
                << "a greyed button asks for an advert again now and then";
        }
        // Send is used because a refusal is the expected reply, where SendOk is for commands that
        // must succeed. The default of true makes a reply without "ok" fail the check.
        EXPECT_FALSE(game.Send("click BonusAdButton").value("ok", true));
        game.SendOk("click ShopButton");
        const engine::Json shop = game.SendOk("state");
        for (const std::string id : {"cash_small", "cash_big"}) {
            const engine::Json product = ShopProduct(shop, id);
            EXPECT_FALSE(product.at("interactable").get<bool>()) << product.dump();
            EXPECT_EQ(product.at("price"), "No advert right now");
        }
        EXPECT_FALSE(game.Send("click CashSmall").value("ok", true));
        EXPECT_TRUE(game.SendOk("state").at("ads").at("showing").is_null());
    }
}

TEST(Adverts, InterstitialsWaitForPlayTimeAndTheSecondLevelAndComeAtMostOneAtATime) {
    TempDir data("hotel-ads-pacing");
    // Held by pointer so that the test can end this game and start another one on the same data
    // directory.
    auto game = std::make_unique<DriverClient>(HOTEL_BINARY, AdsArgs(data.Path(), "ok"));
    WaitUntilPlaying(*game);
    game->SendOk("prefs set model string " + ModelText(5000, 1));
    game->SendOk("reload");
    WaitUntilPlaying(*game);
    WaitForAdverts(*game);
    LogLines(*game);

    // A new game's first purchase: no advert, one line says why.
    Buy(*game, "Hotel1Room1");
    EXPECT_TRUE(game->SendOk("state").at("ads").at("showing").is_null());
    EXPECT_TRUE(Logged(LogLines(*game), "Interstitial held back: the game's first minutes"));
    TendPanels(*game, true);

    // The play counted so far outlives a restart of the game.
    game->SendOk("advance 30");
    const int played = Prefs(*game).at("ads_play_seconds").get<int>();
    EXPECT_GE(played, 30);
    // Closing has to come first: make_unique starts the new game before the assignment destroys
    // the old client, so two games would otherwise share the data directory for a moment.
    game->Close();
    game = std::make_unique<DriverClient>(HOTEL_BINARY, AdsArgs(data.Path(), "ok"));
    WaitUntilPlaying(*game);
    EXPECT_GE(Prefs(*game).at("ads_play_seconds").get<int>(), played);

    // Past the first minutes but still at the first level: nothing yet.
    game->SendOk("prefs set ads_play_seconds int 400");
    game->SendOk("reload");
    WaitUntilPlaying(*game);
    WaitForAdverts(*game);
    ASSERT_EQ(game->SendOk("state").at("level"), 1);
    LogLines(*game);
    Buy(*game, CheapestOnSale(game->SendOk("state")));
    EXPECT_TRUE(game->SendOk("state").at("ads").at("showing").is_null());
    EXPECT_TRUE(Logged(LogLines(*game), "Interstitial held back: the first hotel's first level"));
    TendPanels(*game, true);
    game->SendOk("advance 5");  // the camera back on the player from the place bought

    // At the second level the next purchase shows one; a purchase half a minute later does not.
    game->SendOk("prefs set HotelLvl1 int 2");
    game->SendOk("reload");
    WaitUntilPlaying(*game);
    WaitForAdverts(*game);
    ASSERT_EQ(game->SendOk("state").at("level"), 2);
    game->SendOk("advance 11");  // the splash and the quiet moment after the reload's level
    Buy(*game, CheapestOnSale(game->SendOk("state")));
    ASSERT_FALSE(game->SendOk("state").at("ads").at("showing").is_null());
    WatchAndClose(*game, false);
    TendPanels(*game);
    game->SendOk("advance 30");
    LogLines(*game);
    Buy(*game, CheapestOnSale(game->SendOk("state")));
    EXPECT_TRUE(game->SendOk("state").at("ads").at("showing").is_null());
    // Checks just the opening words, which leaves open which of the pacing rules held the advert
    // back.
    EXPECT_TRUE(LoggedStart(LogLines(*game), "Interstitial held back: "));
    EXPECT_EQ(InterstitialsShown(*game), 1);

    // Past the interval, a panel the player has just closed still keeps the next one away.
    TendPanels(*game, true);
    game->SendOk("advance 130");
    // Chosen before the shop is opened, so that nothing but the walk lies between closing the
    // panel and the purchase. A longer gap could outlast the quiet moment under test.
    const std::string next = CheapestOnSale(game->SendOk("state"));
    game->SendOk("click ShopButton");
    game->SendOk(kShopClose);
    LogLines(*game);
    Buy(*game, next);
    const engine::Json quiet = LogLines(*game);
    EXPECT_TRUE(Logged(quiet, "Interstitial held back: right after a level-up or a panel")) << quiet.dump();
    // The total is still 1, so neither of the last two purchases showed an advert.
    EXPECT_EQ(InterstitialsShown(*game), 1);
}

TEST(Adverts, AnAdvertOnScreenPausesTheGame) {
    PlainAdvertFlowContent content;
    TempDir data("hotel-ads-pause");
    DriverClient game(HOTEL_BINARY, AdsArgs(data.Path(), "ok", content.Path()));
    WaitUntilPlaying(game);
    WaitForAdverts(game);
    game.SendOk("click BonusAdButton");
    const engine::Json before = game.SendOk("state");
    ASSERT_FALSE(before.at("ads").at("showing").is_null());
    // The play time that paces interstitials is compared too: time spent watching an advert must
    // not count towards it.
    const int played = Prefs(game).at("ads_play_seconds").get<int>();
    game.SendOk("advance 3");
    const engine::Json during = game.SendOk("state");
    // Three seconds are advanced, yet the game time must not move and the guests must be identical
    // in every field, while the advert's own elapsed time passes 2.9.
    EXPECT_DOUBLE_EQ(during.at("time").get<double>(), before.at("time").get<double>());
    EXPECT_EQ(during.at("guests"), before.at("guests"));
    EXPECT_EQ(Prefs(game).at("ads_play_seconds").get<int>(), played);
    EXPECT_GT(during.at("ads").at("showing").at("elapsed").get<double>(), 2.9) << "the advert runs on";
    EXPECT_TRUE(during.at("sound").at("paused").get<bool>());
    // Together with the 3 seconds above this makes 5.2, past the 5.1 that counts as watching to
    // the end.
    game.SendOk("advance 2.2");
    game.SendOk(kClose);
    game.SendOk("advance 1");
    const engine::Json after = game.SendOk("state");
    EXPECT_GT(after.at("time").get<double>(), during.at("time").get<double>());
    EXPECT_FALSE(after.at("sound").at("paused").get<bool>());
}

TEST(Adverts, TheBonusButtonPaysTheHotelsAmountThenCoolsDownEvenOverARestart) {
    TempDir data("hotel-ads-cooldown");
    // Read from the configuration, so the caption and the payout are checked against the same
    // number the game is given.
    const int64_t bonus = HotelBonus(1);
    auto game = std::make_unique<DriverClient>(HOTEL_BINARY, AdsArgs(data.Path(), "ok"));
    WaitUntilPlaying(*game);
    WaitForAdverts(*game);
    EXPECT_EQ(BonusCaption(game->SendOk("state")), "+" + std::to_string(bonus));
    const int64_t cash = game->SendOk("state").at("cash").get<int64_t>();

    game->SendOk("click BonusAdButton");
    WatchAndClose(*game, true);
    EXPECT_EQ(game->SendOk("state").at("cash"), cash + bonus);
    EXPECT_TRUE(Logged(LogLines(*game), "Bonus coin tetiklendi, miktar: " + std::to_string(bonus)));
    WaitForAdverts(*game);
    // The cool-down starts at three minutes. An advert is loaded again by now, so the refusal that
    // follows is due to the cool-down and not to a missing advert.
    EXPECT_EQ(CaptionSeconds(game->SendOk("state")), 180);
    EXPECT_FALSE(game->Send("click BonusAdButton").value("ok", true)) << "greyed during its cool-down";

    game->SendOk("advance 60");
    game->Close();
    game = std::make_unique<DriverClient>(HOTEL_BINARY, AdsArgs(data.Path(), "ok"));
    WaitUntilPlaying(*game);
    WaitForAdverts(*game);
    const int left = CaptionSeconds(game->SendOk("state"));
    // Of 180 seconds, 60 were advanced before the restart, leaving 120; the wait for adverts in
    // the new game may use up to two more. A cool-down that began again would read close to 180.
    EXPECT_GE(left, 118);
    EXPECT_LE(left, 120);
    EXPECT_FALSE(game->Send("click BonusAdButton").value("ok", true));

    // At most 120 seconds were left, so this wait ends the cool-down and the caption returns to
    // the amount.
    game->SendOk("advance 120");
    EXPECT_EQ(BonusCaption(game->SendOk("state")), "+" + std::to_string(bonus));
    game->SendOk("click BonusAdButton");
    EXPECT_EQ(game->SendOk("state").at("ads").at("showing").at("format"), "rewarded");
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
    const int64_t amount = ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "configs" /
                                        "shop" / "cash_small.json")
                               .at("Amount")
                               .get<int64_t>();
    EXPECT_GE(amount, HotelBonus(1)) << "the bar offers no more for one advert than the shop";
    game.SendOk("click CashSmall");
    WatchAndClose(game, true);
    state = game.SendOk("state");
    EXPECT_EQ(state.at("cash"), cash + amount);
    engine::Json small = ShopProduct(state, "cash_small");
    EXPECT_FALSE(small.at("interactable").get<bool>());
    // The first step lasts 15 minutes and has just begun, so the label reads 14min 59. Comparing
    // the start only leaves the rest of the text free.
    EXPECT_TRUE(small.at("price").get<std::string>().starts_with("<sprite=\"ClockIcon\" index=0> 14min 59"))
        << small.dump();
    EXPECT_EQ(ShopProduct(state, "cash_big").at("price"), "No advert right now") << "the next one is loading";
    game.SendOk("advance 60");
    state = game.SendOk("state");
    // One minute later the open panel must have counted down by itself. The other product is free
    // again because its advert has loaded; it has no cool-down from this reward.
    EXPECT_TRUE(ShopProduct(state, "cash_small").at("price").get<std::string>().find(" 13min 59") !=
                std::string::npos);
    EXPECT_TRUE(IsFree(ShopProduct(state, "cash_big")));

    // Reopened once the cool-down is over, the product reads FREE; the next reward takes the next step.
    game.SendOk(kShopClose);
    // The first reward fell just after 08:00, so its 15 minutes are over by 08:16.
    game.SendOk("clock set 2026-03-01T08:16:00");
    game.SendOk("click ShopButton");
    ASSERT_TRUE(IsFree(ShopProduct(game.SendOk("state"), "cash_small")));
    WaitForAdverts(game);
    game.SendOk("click CashSmall");
    WatchAndClose(game, true);
    // The second step lasts an hour, running from about 08:16 to 09:16.
    EXPECT_TRUE(
        ShopProduct(game.SendOk("state"), "cash_small").at("price").get<std::string>().find(" 59min 59") !=
        std::string::npos);

    // Back in the app an hour on: the open shop's countdown jumps to the true time left.
    game.SendOk("clock set 2026-03-01T08:46:00");
    // At 08:46 half of that hour is left, so regaining focus must bring the label to 30min; one
    // that merely kept ticking would still read close to an hour.
    game.SendOk("focus");
    EXPECT_TRUE(
        ShopProduct(game.SendOk("state"), "cash_small").at("price").get<std::string>().find(" 30min") !=
        std::string::npos);

    // A day after the cycle began, the ladder starts again.
    game.SendOk(kShopClose);
    // The cycle began just after 08:00 the day before, so more than 24 hours have passed, and the
    // hour's cool-down is long over too.
    game.SendOk("clock set 2026-03-02T08:30:00");
    game.SendOk("click ShopButton");
    WaitForAdverts(game);
    game.SendOk("click CashSmall");
    WatchAndClose(game, true);
    EXPECT_TRUE(
        ShopProduct(game.SendOk("state"), "cash_small").at("price").get<std::string>().find(" 14min 59") !=
        std::string::npos);
    // One step has been taken in the new cycle. Had the ladder not started again, this third
    // reward would have moved the index past 1 and the label would not be back at 14min 59.
    EXPECT_EQ(Prefs(game).at("cash_smallscenarioIndex"), 1);
}

}  // namespace
}  // namespace scenarios
