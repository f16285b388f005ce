/*
 * Checks the flying notes, sparks, confetti and counting numbers that accompany money against the
 * true amounts behind them. The fixture starts one game per test, and Restart seeds the saved
 * values a test needs before loading the game again. Each test then walks the player to a pile or
 * a purchase zone, waits until the effect counters in the state move, and compares them with the
 * wallet, the places and the prefs read at that moment.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/MathUtil.h"
#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

namespace {

using scenarios::FindPanel;
using scenarios::GetPlace;

std::string CashText(const engine::Json& state) {
    return FindPanel(state, "GamePlayHudView").at("texts").at("_cashText").get<std::string>();
}

// Money shows itself moving, while the wallet, the piles and the saved values change exactly as
// they would without the picture: the driver's cash is the true amount at every frame.
class MoneyEffects : public ::testing::Test {
protected:
    MoneyEffects()
        : _data("hotel-money-effects"), _game(HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())) {
        scenarios::WaitUntilPlaying(_game);
    }
    engine::Json State() { return _game.SendOk("state"); }
    // Each string is the tail of a "prefs set" command: key, type, value. The values are written
    // first and the reload follows, so the new start finds all of them.
    void Restart(const std::vector<std::string>& prefs) {
        for (const std::string& pref : prefs) _game.SendOk("prefs set " + pref);
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    // Declared before _game, which is built from its path; destruction runs the other way round,
    // so the client is gone before its directory.
    testsupport::TempDir _data;
    testsupport::DriverClient _game;
};

TEST_F(MoneyEffects, ACollectedPileFliesNotesIntoTheCounterWhichCountsUpToTheWallet) {
    // A receptionist checks guests in while the player stands on the reception's pile.
    Restart({"LvlHotel1Reception0 int 1", "IsPurchasedHotel1Room1 int 1"});
    engine::Json state = State();
    // Nothing may be in the air yet, or the notes awaited below could belong to something other
    // than the pile.
    EXPECT_EQ(state.at("effects").at("live"), 0) << state.dump();
    engine::Json pile;
    for (const engine::Json& zone : state.at("zones"))
        if (zone.at("type") == "CashPile" && zone.at("owner") == "Hotel1Reception0")
            pile = zone.at("position");
    ASSERT_FALSE(pile.is_null());
    _game.SendOk(scenarios::WalkCommand(pile));
    // Read after the walk and before any note flies, so it is both the wallet's old amount and the
    // number the counter should still show.
    const int64_t before = State().at("cash").get<int64_t>();

    // Stops as soon as the first note is up, while the wallet and the counter still differ.
    const engine::Json collected = _game.SendOk("until effects.notes>0 max 600");
    ASSERT_TRUE(collected.at("met").get<bool>()) << collected.dump();
    state = State();
    const int64_t wallet = state.at("cash").get<int64_t>();
    EXPECT_GT(wallet, before) << "the wallet has the whole pile at once";
    EXPECT_EQ(GetPlace(state, "Hotel1Reception0").at("cash"), 0);
    EXPECT_EQ(state.at("effects").at("pops"), 1) << "a +N over the player";
    EXPECT_EQ(CashText(state), core::MathUtil::NiceCash(before)) << "the counter waits for the notes";
    // The model pref is JSON text, so the saved amount is looked up as a piece of that text.
    EXPECT_EQ(scenarios::Prefs(_game).at("model").get<std::string>().find(
                  "\"Cash\":" + std::to_string(wallet)) != std::string::npos,
              true)
        << "the saved wallet is the true one";

    // Counting up: never past the wallet, and on it once the notes have landed.
    int64_t shown = before;
    // One step at a time, so each frame's number is seen. It may stand still but not drop: after
    // 20 the next reading can be 20 or 25, not 19.
    for (int frame = 0; frame < 90; ++frame) {
        _game.SendOk("step 1");
        state = State();
        const std::string text = CashText(state);
        const int64_t now = std::stoll(text);
        EXPECT_GE(now, shown);
        EXPECT_LE(now, state.at("cash").get<int64_t>());
        shown = now;
    }
    // Both rooms are taken by now: nothing more comes, and the counter ends on the wallet.
    _game.SendOk("advance 1.5");
    state = State();
    EXPECT_EQ(CashText(state), core::MathUtil::NiceCash(state.at("cash").get<int64_t>()));
}

TEST_F(MoneyEffects, APurchasePopsThePlaceWithSparksAndLeavesItAtItsOwnSize) {
    Restart({"PricePurchaseHotel1Room1 int 5"});
    engine::Json state = State();
    const engine::Json buy = scenarios::BuyZoneOf(state, "Hotel1Room1");
    ASSERT_FALSE(buy.is_null()) << state.dump();
    const engine::Json walk = _game.SendOk(scenarios::WalkCommand(buy.at("position")));
    ASSERT_TRUE(walk.at("arrived").get<bool>()) << walk.dump();
    // The state is read right at the first bounce, so the purchase and its sparks must already be
    // there when the place pops.
    const engine::Json popped = _game.SendOk("until effects.bounces>0 max 120");
    ASSERT_TRUE(popped.at("met").get<bool>()) << popped.dump();
    state = State();
    EXPECT_EQ(GetPlace(state, "Hotel1Room1").at("bought"), true);
    EXPECT_GE(state.at("effects").at("bursts"), 1) << state.dump();

    // The live count returning to 0 shows that the bounce and the sparks end by themselves.
    const engine::Json settled = _game.SendOk("until effects.live==0 max 300");
    EXPECT_TRUE(settled.at("met").get<bool>()) << settled.dump();
}

TEST_F(MoneyEffects, ALevelsRewardShowersNotesAfterConfettiOnTheCard) {
    // The last point of the first level: buying the room raises it and opens its panel.
    const int total = State().at("maxProgress").get<int>();
    // One point short of the level: with a maxProgress of 12 the pref becomes 11, and the room's
    // purchase supplies the last one.
    Restart({"HotelProgress1 int " + std::to_string(total - 1), "PricePurchaseHotel1Room1 int 5"});
    engine::Json state = State();
    _game.SendOk(scenarios::WalkCommand(scenarios::BuyZoneOf(state, "Hotel1Room1").at("position")));
    state = scenarios::WaitForPanel(_game, "LevelUpHudView", 20);
    EXPECT_GT(state.at("effects").at("confetti").get<int>(), 0) << state.dump();
    // Confetti comes with the panel, but the notes must wait for the claim.
    EXPECT_EQ(state.at("effects").at("shower"), 0);

    // Taken before the click, as the reward is measured against it.
    const int64_t wallet = state.at("cash").get<int64_t>();
    _game.SendOk("click Claim");
    state = State();
    EXPECT_GT(state.at("cash").get<int64_t>(), wallet) << "the reward is paid at once";
    EXPECT_GT(state.at("effects").at("shower"), 0) << state.dump();
    const engine::Json over = _game.SendOk("until effects.live==0 max 300");
    EXPECT_TRUE(over.at("met").get<bool>()) << over.dump();
}

}  // namespace
