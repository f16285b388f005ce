/*
 * Builds a playable character from its configuration record and answers questions about its
 * attributes. The game's attribute list decides which entries exist; the character's record only
 * adds bonuses to them.
 */
#include "level/player/PlayerModel.h"

#include <cmath>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/PlayerConfig.h"
#include "config/UnlockConditionModel.h"

namespace level {

PlayerModel::PlayerModel(const config::PlayerConfig& config, const config::GameConfig& gameConfig,
                         config::GameModel& gameModel)
    : BodyMesh(config.Body),
      Sex(config.Sex),
      Label(config.LabelKey),
      Index(static_cast<int>(config.Index)),
      Icon(config.Icon) {
    UnlockModel = std::make_shared<config::UnlockConditionModel>(Index, *config.UnlockConditionConfig,
                                                                 gameConfig, gameModel);
    for (const auto& [type, attribute] : gameConfig.AttributesMap) {
        // A nominal value of 3 with a bonus of 2 gives Value() 5; without a bonus entry it stays
        // 3. A bonus for an attribute the game does not list is ignored.
        const auto info = config.InfoMap.find(type);
        const float addValue = info == config.InfoMap.end() ? 0.0f : info->second.AddValue;
        Attributes[type] = std::make_shared<AttributeModel>(attribute, addValue);
    }
}

PlayerModel::~PlayerModel() = default;

float PlayerModel::AttributeValue(config::AttributeType type) const {
    const auto it = Attributes.find(type);
    return it == Attributes.end() ? 0.0f : it->second->Value();
}

int PlayerModel::Capacity() const {
    // Fractions never add a slot: 3.9 holds 3 goods.
    return static_cast<int>(std::trunc(AttributeValue(config::AttributeType::Capacity)));
}

}  // namespace level
