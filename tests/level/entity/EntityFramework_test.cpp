/*
 * Pins down the rules that places share: which level comes next, which table entry feeds prices
 * and fees, how much one payment takes, which mesh shows and what the label says. The model and
 * amount tests work on plain objects, while the scenery and label tests need the fixture's scene.
 * Label tests bind a model to the label and then compare its texts, so a redraw depends on the
 * model announcing its change.
 */
#include <gtest/gtest.h>

#include "level/LevelFixture.h"
#include "level/area/AreaModel.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/PlacePayment.h"
#include "level/item/ItemController.h"
#include "level/room/RoomModel.h"
#include "world/GameConstants.h"

namespace {

using config::EntityType;
using level::EntityHudView;
using level::testing::ShownMesh;

// The smallest concrete EntityModel: its table length is a constructor argument and it has no
// values to load, which leaves the base class's level rules to be tested alone.
class PlainModel : public level::EntityModel {
public:
    PlainModel(EntityType type, int lvl, int length)
        : EntityModel("Hotel1Place0", lvl, type), _length(length) {
        // Has to run here and not in the base constructor, where virtual calls would not reach
        // these overrides and _length would not be set yet.
        UpdateModel();
    }
    int GetLvlLength() const override { return _length; }
    // Nothing to load, as there is no price table; the tests assign prices by hand.
    void GetUpdatedValues() override {}

private:
    int _length;
};

TEST(EntityLevels, NextLevelUntilTheLastThenMaxedForGood) {
    struct Case {
        int lvl, length, lvlNext;
        bool maxed;
    };
    // With length 3 the last level is 2, so level 1 moves on to 2, while level 2 stays at 2 and is
    // maxed. Lengths 0 and 1 offer no further level, so level 0 is maxed at once.
    const Case cases[] = {
        {0, 3, 1, false}, {1, 3, 2, false}, {2, 3, 2, true}, {0, 0, 0, true}, {0, 1, 0, true}};
    for (const Case& c : cases) {
        PlainModel model(EntityType::Room, c.lvl, c.length);
        EXPECT_EQ(model.LvlNext, c.lvlNext) << "level " << c.lvl << " of " << c.length;
        EXPECT_EQ(model.IsMaxed(), c.maxed) << "level " << c.lvl << " of " << c.length;
    }
}

TEST(EntityLevels, ARoomReadsTheNextLevelsPriceAndTheCurrentLevelsFees) {
    config::RoomConfig config;
    config.PricePurchase = 90;
    config.StayDuration = 12.0f;
    config.Area = 2;
    // At level 0 the price 40 and the progress 5 come from entry 1, while the cleaning time 3.0
    // and the fees 4 and 6 come from entry 0.
    config.Lvls = {{0, 0, 3.0f, 4, 6}, {40, 5, 2.5f, 7, 9}, {80, 11, 2.0f, 10, 12}};

    level::RoomModel first("Hotel1Room1", 0, EntityType::Room, config, 1);
    EXPECT_EQ(first.PriceUpdate, 40);
    EXPECT_EQ(first.TargetUpdateProgress, 5);
    EXPECT_FLOAT_EQ(first.CleaningTime, 3.0f);
    EXPECT_EQ(first.EntranceFee, 4);
    EXPECT_EQ(first.StayFee, 6);
    EXPECT_EQ(first.PricePurchase, 90);
    EXPECT_EQ(first.Area, 2);
    EXPECT_EQ(first.VisualIndex, 1);

    // The last level reads its own entry for both; a level past the table (the configuration
    // shrank) reads the last one instead of running off the end.
    for (int lvl : {2, 7}) {
        level::RoomModel last("Hotel1Room1", lvl, EntityType::Room, config, 0);
        EXPECT_TRUE(last.IsMaxed());
        EXPECT_EQ(last.PriceUpdate, 80) << "level " << lvl;
        EXPECT_EQ(last.EntranceFee, 10) << "level " << lvl;
    }

    config.Lvls.clear();
    // An empty table has no last entry to fall back on, so building the model must not read one.
    level::RoomModel noLevels("Hotel1Room1", 0, EntityType::Room, config, 0);
    EXPECT_TRUE(noLevels.IsMaxed());
}

TEST(EntityLevels, AnAreaIsMaxedFromTheStartAndTargetsItsLevel) {
    config::AreaConfig config;
    config.TargetLvl = 3;
    config.PricePurchase = 500;
    // An area has no upgrades, so level 0 is already its last, and what its purchase waits for is
    // the configured level.
    level::AreaModel area("Hotel1Area2", 0, EntityType::Area, config);
    EXPECT_TRUE(area.IsMaxed());
    EXPECT_EQ(area.TargetPurchaseValue, 3);
    EXPECT_EQ(area.PricePurchase, 500);
}

TEST(PurchaseAmount, AtMostTenAndNeverMoreThanOwed) {
    struct Case {
        // The sums are 64-bit, but the result fits an int because a step is capped at ten.
        int64_t wallet, owed;
        int amount;
    };
    // The least of wallet, debt and ten, but not below zero: 1000000 against 5 gives 5, and a
    // wallet of -4 gives 0 instead of a payment in reverse.
    const Case cases[] = {{3, 100, 3}, {10, 100, 10}, {1000000, 100, 10}, {1000000, 5, 5},
                          {0, 5, 0},   {-4, 5, 0},    {7, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(level::PlacePayment::GetAmount(c.wallet, c.owed), c.amount)
            << c.wallet << " against " << c.owed;
    }
    // Without a debt given, only the wallet and the cap of ten limit the amount.
    EXPECT_EQ(level::PlacePayment::GetAmount(3), 3);
    EXPECT_EQ(level::PlacePayment::GetAmount(1000000), 10);
}

class Scenery : public level::testing::LevelFixture {};

TEST_F(Scenery, MeshesShowByIndexOrByLevel) {
    level::ConstructionItemView& piece = Piece(_root, "Wall");
    struct Case {
        // The expected mesh for each call, with -1 when none is shown.
        int value, byIndex, byLvl;
    };
    // By level: none at 0 or below, mesh lvl - 1, the last one past the end.
    const Case cases[] = {{-1, -1, -1}, {0, 0, -1}, {1, 1, 0}, {2, 2, 1}, {3, -1, 2}, {5, -1, 2}};
    // Both calls act on the same piece in turn, so each has to hide what the one before it showed.
    // With value 2, mesh 2 shows by index and must give way to mesh 1 by level.
    for (const Case& c : cases) {
        piece.MeshesVisibilityIndex(c.value);
        EXPECT_EQ(ShownMesh(piece), c.byIndex) << "index " << c.value;
        piece.MeshesVisibilityLvl(c.value);
        EXPECT_EQ(ShownMesh(piece), c.byLvl) << "level " << c.value;
    }
    // Shows a mesh first, so that hiding has something to undo.
    piece.MeshesVisibilityIndex(1);
    piece.HideAllMeshes();
    EXPECT_EQ(ShownMesh(piece), -1);
}

class PlaceLabel : public level::testing::LevelFixture {};

TEST_F(PlaceLabel, TextsFollowTheKindAndTheState) {
    const std::string cash(game::GameConstants::CashIcon);
    struct Case {
        EntityType type;
        bool purchased, locked;
        std::string info, price;
    };
    // A locked place shows its target level and no price, an unlocked one its purchase price, a
    // bought one its upgrade price. 1500 is shortened to 1.5k, while 60 is written out.
    const Case cases[] = {
        {EntityType::Room, false, false, "ROOM", cash + " 1.5k"},
        {EntityType::WC, false, false, "WC", cash + " 1.5k"},
        {EntityType::Area, false, true, "LEVEL 4", ""},
        {EntityType::Area, false, false, "NEW AREA", cash + " 1.5k"},
        {EntityType::Elevator, false, true, "LEVEL 4", ""},
        {EntityType::Elevator, false, false, "NEW HOTEL", cash + " 1.5k"},
        {EntityType::Room, true, false, "LVL 3", cash + " 60"},
        {EntityType::Cleaner, true, false, "SPEED", cash + " 60"},
        {EntityType::Reception, true, false, "RECEPTIONIST", cash + " 60"},
    };
    EntityHudView& label = Label(_root);
    Wake();
    for (const Case& c : cases) {
        // Level 1 of 5 has 2 as its next level, and the label counts from one, so a bought room
        // reads LVL 3.
        auto model = std::make_shared<PlainModel>(c.type, 1, 5);
        model->PricePurchase = 1500;
        model->PriceUpdate = 60;
        model->TargetPurchaseValue = 4;
        model->SetPurchased(c.purchased);
        model->SetLocked(c.locked);
        // One label serves all cases, so each model has to replace the previous texts in full,
        // down to emptying the price of a locked place.
        label.SetModel(model);
        EXPECT_EQ(label.Info(), c.info) << config::EntityTypeName(c.type);
        EXPECT_EQ(label.Price(), c.price) << config::EntityTypeName(c.type);
        EXPECT_EQ(label._infoText->GetText(), c.info);
        EXPECT_EQ(label._priceText->GetText(), c.price);
    }

    // It redraws when the model says it changed.
    auto model = std::make_shared<PlainModel>(EntityType::Room, 0, 2);
    model->PricePurchase = 100;
    label.SetModel(model);
    model->PricePurchase = 93;
    // Code that assigns a price has to announce it this way for the label to redraw.
    model->SetChanged();
    EXPECT_EQ(label._priceText->GetText(), cash + " 93");
    // Unbinds the label from the local model before the test ends; null has to be accepted here.
    label.SetModel(nullptr);
}

TEST_F(PlaceLabel, ShowsExactlyOneIcon) {
    EntityHudView& label = Label(_root);
    Wake();
    // Reads all three icons in the order locked, purchase, update, so an icon left on by the
    // previous call fails the comparison.
    const auto shown = [&] {
        return std::vector<bool>{label._lockedIcon->ActiveSelf(), label._purchaseIcon->ActiveSelf(),
                                 label._updateIcon->ActiveSelf()};
    };
    label.Locked();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    label.ReadyToPuchase();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    label.ReadyToUpdate();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

}  // namespace
