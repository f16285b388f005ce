/*
 * Checks how a player model is put together from the game's attribute table, one character's
 * settings and the loaded game model. Make fills in the first two and builds the player model; the
 * tests then read its look, its attribute values with the character's bonus added, and the
 * inventory limits that follow from capacity.
 */
#include "level/player/PlayerModel.h"

#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/PlayerConfig.h"
#include "config/UnlockConditionModel.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

using config::AttributeType;

class PlayerModelFromConfig : public ::testing::Test {
protected:
    // Load runs while _gameConfig still has its defaults; Make adds the attributes later.
    PlayerModelFromConfig() : _model(config::GameModel::Load(_prefs, _gameConfig)) {}

    level::PlayerModel Make(float capacity, std::vector<config::AttributeInfo> bonuses = {}) {
        _gameConfig.AttributesMap[AttributeType::Capacity] = {"CAPACITY", AttributeType::Capacity, "cap",
                                                              capacity};
        _gameConfig.AttributesMap[AttributeType::WalkSpeed] = {"SPEED", AttributeType::WalkSpeed, "walk", 4};
        _player.Index = config::PlayerIndex::Player2;
        _player.Sex = config::UnitSexType::Female;
        _player.LabelKey = "LEO";
        _player.Body = "player2_body";
        _player.Infos = std::move(bonuses);
        _player.Init();
        return level::PlayerModel(_player, _gameConfig, *_model);
    }

    // _model is loaded from _prefs and _gameConfig, so both have to stay declared above it:
    // members are initialised in declaration order.
    engine::MemoryPrefsStore _prefs;
    config::GameConfig _gameConfig;
    config::PlayerConfig _player;
    std::shared_ptr<config::GameModel> _model;
};

TEST_F(PlayerModelFromConfig, CopiesTheLookAndAddsTheCharactersBonusToEveryConfiguredAttribute) {
    const level::PlayerModel model = Make(3, {{AttributeType::WalkSpeed, 1.5f}});
    EXPECT_EQ(model.Index, 2);
    EXPECT_EQ(model.Sex, config::UnitSexType::Female);
    EXPECT_EQ(model.Label, "LEO");
    EXPECT_EQ(model.BodyMesh, "player2_body");
    ASSERT_EQ(model.Attributes.size(), 2u);
    // 4 from the table plus the bonus of 1.5.
    EXPECT_FLOAT_EQ(model.WalkSpeed(), 5.5f);
    EXPECT_FLOAT_EQ(model.Attributes.at(AttributeType::Capacity)->AddValue, 0.0f);
    EXPECT_EQ(model.Attributes.at(AttributeType::WalkSpeed)->Label, "SPEED");
    // Not configured at all: no entry, and it counts as nothing.
    EXPECT_FLOAT_EQ(model.RotateSpeed(), 0.0f);
    ASSERT_NE(model.UnlockModel, nullptr);
    EXPECT_TRUE(model.UnlockModel->IsUnlocked());
}

TEST_F(PlayerModelFromConfig, CapacityIsTheValueTruncated) {
    const struct {
        float value;
        int capacity;
    } cases[] = {{2.9f, 2}, {3.0f, 3}, {0.5f, 0}};
    for (const auto& c : cases) {
        level::PlayerModel model = Make(c.value);
        EXPECT_EQ(model.Capacity(), c.capacity) << c.value;
        // Filled exactly to capacity, the player has no space left. A value of 0.5 gives capacity
        // 0, so there is neither space nor inventory even though nothing is carried.
        model.Inventories.resize(static_cast<size_t>(c.capacity));
        EXPECT_FALSE(model.HasInventorySpace()) << c.value;
        EXPECT_EQ(model.HasInventory(), c.capacity > 0) << c.value;
    }
}

}  // namespace
