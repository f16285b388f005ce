#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/Observable.h"
#include "level/player/AttributeModel.h"

namespace config {
class GameConfig;
class GameModel;
class UnlockConditionModel;
struct PlayerConfig;
}  // namespace config

namespace level {

class InventoryController;

// One playable character: its look, its attributes and, for the character being played, the
// goods it carries.
class PlayerModel : public core::Observable {
public:
    // An empty model: no attributes, nothing carried, no unlock state (views in tests).
    PlayerModel() = default;
    // Reads the character's record; every attribute the game configures gets an entry, with this
    // character's bonus where it has one.
    PlayerModel(const config::PlayerConfig& config, const config::GameConfig& gameConfig,
                config::GameModel& gameModel);
    ~PlayerModel() override;

    std::string BodyMesh;  // mesh resource name of the character's body
    config::UnitSexType Sex = config::UnitSexType::Male;
    std::string Label;
    int Index = 0;     // 0..4
    std::string Icon;  // sprite resource name
    bool IsSelected = false;
    std::shared_ptr<config::UnlockConditionModel> UnlockModel;
    std::map<config::AttributeType, std::shared_ptr<AttributeModel>> Attributes;
    std::vector<std::shared_ptr<InventoryController>> Inventories;  // index 0 at the bottom of the stack

    // An attribute the configuration does not list counts as 0.
    float AttributeValue(config::AttributeType type) const;
    float WalkSpeed() const { return AttributeValue(config::AttributeType::WalkSpeed); }  // metres per second
    float RotateSpeed() const { return AttributeValue(config::AttributeType::RotateSpeed); }
    // How many goods fit: the Capacity value truncated toward zero.
    int Capacity() const;
    bool HasInventorySpace() const { return static_cast<int>(Inventories.size()) < Capacity(); }
    bool HasInventory() const { return !Inventories.empty(); }
};

}  // namespace level
