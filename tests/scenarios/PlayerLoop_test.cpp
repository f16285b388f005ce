#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MathUtil.h"
#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"
#include "support/TempDir.h"

// The player's loop in the first hotel, played through the real game as a player would: walking to
// a desk, a pile, a piece of furniture or a buy zone and standing there. Saved values are set only
// to reach a situation quickly; every outcome comes from playing.
namespace {

constexpr int kFramesPerSecond = 60;  // the driver's default frame step is 1/60 s

using scenarios::FindPanel;
using scenarios::GetPlace;
using scenarios::ZonesOf;

double Distance(const engine::Json& a, const engine::Json& b) {
    return std::hypot(a.at(0).get<double>() - b.at(0).get<double>(),
                      a.at(2).get<double>() - b.at(2).get<double>());
}

std::string WalkTo(const engine::Json& position, int maxFrames = 900) {
    return scenarios::WalkCommand(position, maxFrames);
}

class PlayerLoop : public ::testing::Test {
protected:
    void SetUp() override { scenarios::WaitUntilPlaying(_game); }

    // Sets saved values and restarts the game on them.
    void Restart(const std::vector<std::string>& prefs) {
        for (const std::string& pref : prefs) _game.SendOk("prefs set " + pref);
        _game.SendOk("reload");
        scenarios::WaitUntilPlaying(_game);
    }

    engine::Json State() { return _game.SendOk("state"); }

    void Walk(const engine::Json& position) {
        const engine::Json walk = _game.SendOk(WalkTo(position));
        ASSERT_TRUE(walk.at("arrived").get<bool>()) << walk.dump();
    }

    testsupport::TempDir _data{"hotel-loop"};
    testsupport::DriverClient _game{HOTEL_BINARY, testsupport::HeadlessDriverArgs(_data.Path())};
};

TEST_F(PlayerLoop, StandingAtTheDeskChecksGuestsInOncePerSecondAndThePileGoesToTheWalletAtOnce) {
    Restart({"IsPurchasedHotel1Room1 int 1"});
    engine::Json state = State();
    const std::vector<engine::Json> desks = ZonesOf(state, "Hotel1Reception0", "ReceptionDesk");
    ASSERT_EQ(desks.size(), 1u) << "a room is reserved for the desk in service: " << state.dump();
    Walk(desks[0].at("position"));
    EXPECT_EQ(State().at("player").at("state"), "PlayerReceptionState");

    // Each check-in puts the room's entrance fee (rooms 0 and 1, in that order) on the reception's pile.
    const int64_t fees[] = {scenarios::RoomFee(0, "EntranceFee"), scenarios::RoomFee(1, "EntranceFee")};
    std::vector<int64_t> checkInFrames;
    int64_t pile = GetPlace(State(), "Hotel1Reception0").at("cash").get<int64_t>();
    for (int frame = 0; frame < 4 * kFramesPerSecond && checkInFrames.size() < 2; ++frame) {
        const engine::Json step = _game.SendOk("step 1");
        const int64_t now = GetPlace(State(), "Hotel1Reception0").at("cash").get<int64_t>();
        if (now != pile) {
            EXPECT_EQ(now - pile, fees[checkInFrames.size()]);
            checkInFrames.push_back(step.at("frame").get<int64_t>());
            pile = now;
        }
    }
    ASSERT_EQ(checkInFrames.size(), 2u);
    EXPECT_NEAR(static_cast<double>(checkInFrames[1] - checkInFrames[0]), kFramesPerSecond, 2.0);

    // Both rooms are taken: the desk holds no reservation, so it is no zone, and no third guest comes.
    _game.SendOk("advance 1.5");
    state = State();
    EXPECT_TRUE(ZonesOf(state, "Hotel1Reception0", "ReceptionDesk").empty()) << state.dump();
    EXPECT_EQ(state.at("player").at("state"), "PlayerIdleState");
    EXPECT_EQ(GetPlace(state, "Hotel1Reception0").at("cash"), fees[0] + fees[1]);

    // Onto the pile from two metres away (to the west: the lobby side of the desk is where the
    // pile lies, and a walk there from the desk would cross it): once inside its radius the wallet
    // has the whole pile within 0.1 s, and the pile is empty.
    const std::vector<engine::Json> piles = ZonesOf(state, "Hotel1Reception0", "CashPile");
    ASSERT_EQ(piles.size(), 1u);
    const engine::Json pilePosition = piles[0].at("position");
    const double radius = piles[0].at("radius").get<double>();
    const engine::Json start =
        engine::Json::array({pilePosition.at(0).get<double>() - 2.0, 0.0, pilePosition.at(2).get<double>()});
    Walk(start);
    const int64_t wallet = State().at("cash").get<int64_t>();
    const int64_t owed = GetPlace(State(), "Hotel1Reception0").at("cash").get<int64_t>();
    ASSERT_EQ(owed, fees[0] + fees[1]);

    int insideSince = -1;
    int collectedAt = -1;
    for (int frame = 0; frame < 3 * kFramesPerSecond && collectedAt < 0; ++frame) {
        state = State();
        const double distance = Distance(state.at("player").at("position"), pilePosition);
        if (insideSince < 0 && distance < radius) insideSince = frame;
        if (state.at("cash").get<int64_t>() != wallet) collectedAt = frame;
        // Steer straight at the pile one frame at a time; once there, stand.
        if (collectedAt >= 0) break;
        if (_game.SendOk(WalkTo(pilePosition, 1)).at("frames") == 0) _game.SendOk("step 1");
    }
    ASSERT_GE(insideSince, 0) << state.dump();
    ASSERT_GE(collectedAt, 0) << state.dump();
    EXPECT_LE(collectedAt - insideSince, kFramesPerSecond / 10 + 1);
    EXPECT_EQ(state.at("cash").get<int64_t>(), wallet + owed);
    EXPECT_EQ(GetPlace(state, "Hotel1Reception0").at("cash"), 0);
    // The gameplay bar's counter counts up to the new wallet while the notes fly into it.
    const engine::Json counting = FindPanel(state, "GamePlayHudView");
    ASSERT_FALSE(counting.is_null()) << state.dump();
    EXPECT_EQ(counting.at("texts").at("_cashText"), core::MathUtil::NiceCash(wallet));
    _game.SendOk("advance 1");
    const engine::Json bar = FindPanel(State(), "GamePlayHudView");
    EXPECT_EQ(bar.at("texts").at("_cashText"), core::MathUtil::NiceCash(wallet + owed));
}

TEST_F(PlayerLoop, EachPileOfTheLobbyIsCollectedOnItsOwn) {
    const std::vector<std::string> owners = {"Hotel1Reception0", "Hotel1Room0", "Hotel1Room1"};
    Restart({"IsPurchasedHotel1Room1 int 1", "CashHotel1Reception0 string 10", "CashHotel1Room0 string 6",
             "CashHotel1Room1 string 8"});
    engine::Json state = State();
    int64_t wallet = state.at("cash").get<int64_t>();
    for (size_t i = 0; i < owners.size(); ++i) {
        const std::vector<engine::Json> pile = ZonesOf(state, owners[i], "CashPile");
        ASSERT_EQ(pile.size(), 1u) << owners[i];
        const int64_t owed = GetPlace(state, owners[i]).at("cash").get<int64_t>();
        Walk(pile[0].at("position"));
        _game.SendOk("advance 0.2");
        state = State();
        EXPECT_EQ(state.at("cash").get<int64_t>(), wallet + owed) << owners[i];
        for (size_t other = 0; other < owners.size(); ++other) {
            EXPECT_EQ(GetPlace(state, owners[other]).at("cash") == 0, other <= i)
                << "after " << owners[i] << ", " << owners[other] << ": " << state.dump();
        }
        wallet = state.at("cash").get<int64_t>();
    }
}

// Where two zones overlap, the player who stops in both gets the one registered first, which may
// be a pile while the player meant to pay: no spot of the hotel may be inside two zones.
TEST_F(PlayerLoop, NoTwoZonesOfTheOpenHotelOverlap) {
    Restart({"IsPurchasedHotel1Area2 int 1", "IsPurchasedHotel1Area3 int 1", "HotelLvl1 int 3",
             "HotelProgress1 int 60", "IsUsedHotel1Room0 int 1", "IsPurchasedHotel1Room1 int 1"});
    const engine::Json zones = State().at("zones");
    ASSERT_GT(zones.size(), 10u);
    for (size_t a = 0; a < zones.size(); ++a) {
        for (size_t b = a + 1; b < zones.size(); ++b) {
            // Furniture of one room is worked piece by piece and never by a player paying there.
            if (zones[a].at("type") == "Clean" && zones[b].at("type") == "Clean") continue;
            const double reach = zones[a].at("radius").get<double>() + zones[b].at("radius").get<double>();
            EXPECT_GE(Distance(zones[a].at("position"), zones[b].at("position")), reach - 1e-3)
                << zones[a].dump() << " and " << zones[b].dump();
        }
    }
}

TEST_F(PlayerLoop, StandingInEachPieceOfAUsedRoomCleansItAndWalkingOutHalfwayKeepsTheRest) {
    Restart({"IsUsedHotel1Room0 int 1"});
    engine::Json state = State();
    ASSERT_EQ(GetPlace(state, "Hotel1Room0").at("state"), "RoomUsedState");
    const std::vector<engine::Json> pieces = ZonesOf(state, "Hotel1Room0", "Clean");
    ASSERT_EQ(pieces.size(), 3u) << state.dump();
    const double cleaningTime = pieces[0].at("duration").get<double>();
    EXPECT_NEAR(cleaningTime,
                scenarios::Hotel1Config("room0").at("Lvls").at(0).at("CleaningTime").get<double>(), 1e-6);

    // Halfway through the first piece the player walks off to the middle of the room: the piece is
    // a zone again with about half its time.
    Walk(pieces[0].at("position"));
    EXPECT_EQ(State().at("player").at("state"), "PlayerCleaningState");
    EXPECT_EQ(ZonesOf(State(), "Hotel1Room0", "Clean").size(), 2u);
    _game.SendOk("advance " + std::to_string(cleaningTime / 2));
    Walk(GetPlace(state, "Hotel1Room0").at("position"));
    state = State();
    EXPECT_EQ(state.at("player").at("state"), "PlayerIdleState");
    const std::vector<engine::Json> left = ZonesOf(state, "Hotel1Room0", "Clean");
    ASSERT_EQ(left.size(), 3u) << state.dump();
    EXPECT_NEAR(left.back().at("duration").get<double>(), cleaningTime / 2, 0.1) << state.dump();
    EXPECT_EQ(GetPlace(state, "Hotel1Room0").at("state"), "RoomUsedState");

    // Back on it, the rest of the time finishes it; the others take the full time each, and the
    // room is available after the last.
    for (size_t piece = 0; piece < pieces.size(); ++piece) {
        Walk(pieces[piece].at("position"));
        const double expected = piece == 0 ? cleaningTime / 2 : cleaningTime;
        const engine::Json done = _game.SendOk("until player.state==PlayerIdleState max 600");
        ASSERT_TRUE(done.at("met").get<bool>()) << done.dump();
        EXPECT_NEAR(done.at("frames").get<double>() / kFramesPerSecond, expected, 0.1) << "piece " << piece;
        state = State();
        EXPECT_EQ(ZonesOf(state, "Hotel1Room0", "Clean").size(), pieces.size() - piece - 1);
        EXPECT_EQ(GetPlace(state, "Hotel1Room0").at("state"),
                  piece + 1 < pieces.size() ? "RoomUsedState" : "RoomAvailableState");
    }
}

TEST_F(PlayerLoop, BuyingARoomPaysTenAFrameAtMostThenFliesItsRewardToTheProgressAndRaisesTheLevel) {
    // One point short of the first level's total, and 25 still owed on the room (a saved remainder),
    // so the last step takes less than ten.
    const engine::Json fresh = State();
    const int total = fresh.at("maxProgress").get<int>();
    Restart({"HotelProgress1 int " + std::to_string(total - 1), "PricePurchaseHotel1Room1 int 25"});
    engine::Json state = State();
    ASSERT_EQ(GetPlace(state, "Hotel1Room1").at("state"), "RoomReadyToPurchaseState");
    ASSERT_EQ(GetPlace(state, "Hotel1Room1").at("price"), 25);
    const int64_t startWallet = state.at("cash").get<int64_t>();
    ASSERT_GE(startWallet, 25);
    const int level = state.at("level").get<int>();
    const std::vector<engine::Json> buy = ZonesOf(state, "Hotel1Room1", "BuyUpdate");
    ASSERT_EQ(buy.size(), 1u);

    const engine::Json walk = _game.SendOk(WalkTo(buy[0].at("position")));
    ASSERT_TRUE(walk.at("arrived").get<bool>()) << walk.dump();
    std::vector<int64_t> steps;
    int64_t wallet = State().at("cash").get<int64_t>();
    int64_t price = GetPlace(State(), "Hotel1Room1").at("price").get<int64_t>();
    for (int frame = 0; frame < 20 && price > 0; ++frame) {
        _game.SendOk("step 1");
        state = State();
        const int64_t nowWallet = state.at("cash").get<int64_t>();
        const int64_t nowPrice = GetPlace(state, "Hotel1Room1").at("price").get<int64_t>();
        EXPECT_EQ(wallet - nowWallet, price - nowPrice) << "what leaves the wallet goes to the price";
        if (nowWallet != wallet) steps.push_back(wallet - nowWallet);
        wallet = nowWallet;
        price = nowPrice;
    }
    EXPECT_EQ(steps, (std::vector<int64_t>{10, 10, 5}));
    EXPECT_EQ(wallet, startWallet - 25);

    // Bought: the player is paused and one sprite per reward point (5) flies with the joystick off.
    state = State();
    EXPECT_EQ(GetPlace(state, "Hotel1Room1").at("state"), "RoomAvailableState");
    EXPECT_EQ(GetPlace(state, "Hotel1Room1").at("bought"), true);
    EXPECT_EQ(state.at("player").at("state"), "PlayerPauseState");
    EXPECT_EQ(state.at("sprites"), 5);
    EXPECT_EQ(state.at("joystick").at("enabled"), false);

    // The first landing completes the level; the joystick is back after the last.
    const engine::Json up = _game.SendOk("until level==" + std::to_string(level + 1) + " max 600");
    ASSERT_TRUE(up.at("met").get<bool>()) << up.dump();
    state = State();
    EXPECT_EQ(state.at("progress"), total);
    EXPECT_EQ(state.at("sprites"), 4);
    EXPECT_EQ(state.at("joystick").at("enabled"), false);
    EXPECT_GT(state.at("maxProgress").get<int>(), total);

    const engine::Json landed = _game.SendOk("until sprites==0 max 600");
    ASSERT_TRUE(landed.at("met").get<bool>()) << landed.dump();
    state = State();
    EXPECT_EQ(state.at("progress"), total - 1 + 5);
    EXPECT_EQ(state.at("level"), level + 1);
    EXPECT_EQ(state.at("joystick").at("enabled"), true);
    EXPECT_EQ(state.at("player").at("state"), "PlayerPauseState");
    EXPECT_EQ(scenarios::Prefs(_game).at("HotelProgress1"), total - 1 + 5);
    EXPECT_EQ(GetPlace(state, "Hotel1Area2").at("state"), "AreaReadyToPurchaseState");

    // The level-up panel offers the reward of the area that opened at the completed level; its
    // button pays it.
    const engine::Json levelUp = FindPanel(state, "LevelUpHudView");
    ASSERT_FALSE(levelUp.is_null()) << state.at("panels").dump();
    EXPECT_EQ(levelUp.at("texts").at("_lvlText"), std::to_string(level + 1));
    EXPECT_EQ(levelUp.at("texts").at("_rewardText"), "<sprite=\"CashIcon\" index=0> 100");
    _game.SendOk("click Claim");
    state = State();
    EXPECT_EQ(state.at("cash"), startWallet - 25 + 100);
    EXPECT_TRUE(FindPanel(state, "LevelUpHudView").is_null()) << state.at("panels").dump();
}

TEST_F(PlayerLoop, StandingAtALockedAreaShowsTheLevelItNeedsAndPausesThePlayer) {
    engine::Json state = State();
    ASSERT_EQ(GetPlace(state, "Hotel1Area2").at("state"), "AreaWaitForLevelState");
    const std::vector<engine::Json> buy = ZonesOf(state, "Hotel1Area2", "BuyUpdate");
    ASSERT_EQ(buy.size(), 1u);
    const int64_t wallet = state.at("cash").get<int64_t>();

    Walk(buy[0].at("position"));
    const engine::Json shown = _game.SendOk("until player.state==PlayerPauseState max 10");
    ASSERT_TRUE(shown.at("met").get<bool>()) << shown.dump();
    state = State();
    EXPECT_EQ(state.at("notifications"), engine::Json::array({"Reach Level 2 To Unlock"}));
    EXPECT_EQ(state.at("cash"), wallet);
    EXPECT_EQ(ZonesOf(state, "Hotel1Area2", "BuyUpdate").size(), 1u) << "the notice comes again next time";

    // Paused, it stays one notice; it goes after its time on screen.
    _game.SendOk("advance 1");
    EXPECT_EQ(State().at("notifications").size(), 1u);
    _game.SendOk("advance 2");
    EXPECT_TRUE(State().at("notifications").empty());
}

TEST_F(PlayerLoop, APartlyPaidRoomStillOwesTheRestAfterAReload) {
    Restart({"model string " + scenarios::ModelText(15, 1)});
    const int64_t rest = scenarios::Hotel1Config("room1").at("PricePurchase").get<int64_t>() - 15;
    const std::vector<engine::Json> buy = ZonesOf(State(), "Hotel1Room1", "BuyUpdate");
    ASSERT_EQ(buy.size(), 1u);
    Walk(buy[0].at("position"));
    _game.SendOk("step 5");
    engine::Json state = State();
    ASSERT_EQ(state.at("cash"), 0);
    ASSERT_EQ(GetPlace(state, "Hotel1Room1").at("price"), rest);

    _game.SendOk("reload");
    scenarios::WaitUntilPlaying(_game);
    state = State();
    EXPECT_EQ(state.at("cash"), 0);
    EXPECT_EQ(GetPlace(state, "Hotel1Room1").at("price"), rest);
    EXPECT_EQ(GetPlace(state, "Hotel1Room1").at("state"), "RoomReadyToPurchaseState");
    EXPECT_EQ(GetPlace(state, "Hotel1Room1").at("label").at("price"),
              "<sprite=\"CashIcon\" index=0> " + std::to_string(rest));
}

}  // namespace
