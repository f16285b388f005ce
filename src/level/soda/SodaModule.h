#pragma once

#include <memory>
#include <vector>

#include "level/entity/RefillableKinds.h"
#include "level/soda/SodaView.h"
#include "world/Module.h"

namespace config {
class GameConfig;
}
namespace core {
class Context;
}
namespace game {
class LevelView;
}

namespace level {
class GameManager;
class ItemToiletController;
class SodaController;

// On the hotel scene's root: the active soda machines of the hotel, in scene order, gathered when
// the scene is created.
class SodaModuleView final : public PlaceViewsOnRoot<SodaView> {};

// Builds the soda machines of one hotel visit, registers them with the world and the level table,
// and offers cans to an empty machine the player stops beside.
class SodaModule : public game::ViewModule<SodaModuleView> {
public:
    explicit SodaModule(SodaModuleView& view) : ViewModule(view) {}

    void Initialize() override;
    void Exit() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

    const std::vector<std::shared_ptr<SodaController>>& Machines() const { return _machines; }
    // The can slot of any machine nearest to the player in the horizontal plane, within
    // ToiletItemRadius; the first of equally near ones. None without a player.
    std::shared_ptr<ItemToiletController> FindNearestSlot() const;

private:
    void OnPlayerIdle();

    std::vector<std::shared_ptr<SodaController>> _machines;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<game::LevelView> _levelView;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<config::GameConfig> _config;
};

}  // namespace level
