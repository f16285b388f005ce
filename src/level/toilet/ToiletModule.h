#pragma once

#include <memory>
#include <vector>

#include "level/entity/RefillableKinds.h"
#include "level/toilet/ToiletView.h"
#include "world/Module.h"

namespace config {
class GameConfig;
}
namespace core {
class Context;
}
namespace game {
class LevelView;
}  // namespace game

namespace level {
class GameManager;

class ItemToiletController;

// On the hotel scene's root: the active toilets of the hotel, in scene order, gathered when the
// scene is created.
class ToiletModuleView final : public PlaceViewsOnRoot<ToiletView> {};

// Builds the toilets of one hotel visit, registers them with the world and the level table, and
// offers paper to an empty cabin the player stops beside.
class ToiletModule : public game::ViewModule<ToiletModuleView> {
public:
    explicit ToiletModule(ToiletModuleView& view) : ViewModule(view) {}

    void Initialize() override;
    void Exit() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

    // The cabin of any toilet (bought or not) nearest to the player in the horizontal plane, within
    // ToiletItemRadius; the first of equally near ones. None without a player.
    std::shared_ptr<ItemToiletController> FindNearestCabine() const;

private:
    void OnPlayerIdle();

    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<game::LevelView> _levelView;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<config::GameConfig> _config;
};

}  // namespace level
