/*
 * Checks how an amount of cash becomes a pile: the slot of each pack, the number of packs shown,
 * and the marker and bundle that go with them. The view creates no packs itself; it raises one
 * event per pack to be flown in or out, and the fixture records these. UpdatePile works from what
 * the pile showed before, so tests call Forget when they need to start from an empty one.
 */
#include "level/cash/CashPileView.h"

#include <gtest/gtest.h>

#include <vector>

#include "level/cash/CashTestBed.h"
#include "support/TestPlatform.h"

namespace {

using level::CashPileView;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(CashPileSlots, LieOnAThreeByTwoGridWhoseRowsRunBackAndForth) {
    struct Case {
        int k;
        glm::vec3 offset;
    };
    // A layer holds six slots in two rows of three. Slots 0 to 2 run left to right and 3 to 5 run
    // back, so 2 and 3 are neighbours at x 0.41. Height is 0.13 plus 0.26 for each full layer
    // below: slot 12 is in the third layer, at 0.13 + 0.52 = 0.65.
    const Case cases[] = {
        {0, {-0.41f, 0.13f, -0.33f}}, {1, {0.0f, 0.13f, -0.33f}},    {2, {0.41f, 0.13f, -0.33f}},
        {3, {0.41f, 0.13f, 0.33f}},   {4, {0.0f, 0.13f, 0.33f}},     {5, {-0.41f, 0.13f, 0.33f}},
        {6, {-0.41f, 0.39f, -0.33f}}, {12, {-0.41f, 0.65f, -0.33f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        ExpectNear(CashPileView::SlotOffset(c.k), c.offset);
    }
    // A layer up is one pack height; the second row is one pack depth further along z.
    ExpectNear(CashPileView::SlotOffset(6) - CashPileView::SlotOffset(0), {0.0f, 0.26f, 0.0f});
    ExpectNear(CashPileView::SlotOffset(3) - CashPileView::SlotOffset(2), {0.0f, 0.0f, 0.66f});
}

class CashPile : public ::testing::Test {
protected:
    CashPile() : _scene(_platform.Engine().CreateScene("Hotel")) {
        engine::GameObject& object = _scene.CreateObject("Pile");
        object.GetTransform().SetPosition({2, 0, 5});
        _pile = &object.AddComponent<CashPileView>();
        _pile->CASH_FLY_TO_PILE.Add([this](CashPileView*, glm::vec3 slot) { _toPile.push_back(slot); });
        _pile->CASH_FLY_TO_PLAYER.Add([this](CashPileView*, int index) { _toPlayer.push_back(index); });
    }

    testsupport::TestPlatform _platform;
    engine::Scene& _scene;
    CashPileView* _pile = nullptr;
    std::vector<glm::vec3> _toPile;
    std::vector<int> _toPlayer;
};

TEST_F(CashPile, ShowsOnePackPerTwoCashAndNeverMoreThanFifteen) {
    struct Case {
        int64_t cash;
        int packs;
    };
    // Halving rounds down, and the result is held between 0 and 15. The largest case does not fit
    // an int even after halving, so the limit must be applied before narrowing; cut to 32 bits
    // first, it would become 0 packs.
    const Case cases[] = {{1, 0},   {2, 1},   {3, 1},          {10, 5},
                          {30, 15}, {31, 15}, {1'000'000, 15}, {int64_t{1} << 40, 15},
                          {-7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        EXPECT_EQ(_pile->PacksFor(c.cash), c.packs);
        // From an empty pile, every pack shown is one flight onto it.
        _toPile.clear();
        // Forget drops the count of shown packs without sending them to the player, which is why
        // the list of flights to the player stays empty through all cases.
        _pile->Forget();
        _pile->UpdatePile(c.cash);
        EXPECT_EQ(static_cast<int>(_toPile.size()), c.packs);
        EXPECT_TRUE(_toPlayer.empty());
    }
}

TEST_F(CashPile, SlotsFollowThePilesPositionWhenTheyAreMade) {
    _pile->UpdatePile(6);
    ASSERT_EQ(_toPile.size(), 3u);
    // The event carries a world position, the pile's own plus the slot offset: slot 0 is at (1.59,
    // 0.13, 4.67) for this pile.
    for (int k = 0; k < 3; ++k)
        ExpectNear(_toPile[static_cast<size_t>(k)], glm::vec3(2, 0, 5) + CashPileView::SlotOffset(k));
    // The same amount again moves nothing.
    _pile->UpdatePile(6);
    EXPECT_EQ(_toPile.size(), 3u);
}

TEST_F(CashPile, MarksItsPlaceOnTheFloorOnlyWhileCashWaits) {
    engine::GameObject& marker = _scene.CreateObject("Marker");
    _pile->_marker = &marker;
    // Forget also brings the marker into line with an empty pile, so it is hidden before the first
    // amount arrives.
    _pile->Forget();
    EXPECT_FALSE(marker.ActiveSelf());
    _pile->UpdatePile(1);  // too little for a pack, but cash waits all the same
    EXPECT_TRUE(marker.ActiveSelf());
    _pile->UpdatePile(12);
    EXPECT_TRUE(marker.ActiveSelf());
    _pile->UpdatePile(0);
    EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(CashPile, TopsAFullPileWithABundleOnlyWhileItHoldsMoreThanItsPacksShow) {
    engine::GameObject& bundle = _scene.CreateObject("Bundle");
    _pile->_bundle = &bundle;
    _pile->Forget();
    EXPECT_FALSE(bundle.ActiveSelf());
    _pile->UpdatePile(30);  // fifteen packs show it all
    EXPECT_FALSE(bundle.ActiveSelf());
    // Fifteen packs stand for 30, so 31 is the first amount that they cannot show in full.
    _pile->UpdatePile(31);
    EXPECT_TRUE(bundle.ActiveSelf());
    _pile->UpdatePile(0);
    EXPECT_FALSE(bundle.ActiveSelf());
    _pile->UpdatePile(500);
    _pile->Forget();  // a new model starts from an empty pile
    EXPECT_FALSE(bundle.ActiveSelf());
}

}  // namespace
