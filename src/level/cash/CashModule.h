#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "level/cash/CashModuleView.h"
#include "world/Module.h"

namespace config {
class GameConfig;
}
namespace core {
class Context;
class Timer;
}  // namespace core

namespace level {
class GameManager;

class CashController;
class CashPileController;
class CashPileView;
class EntityModel;
class ItemController;

// Turns the hotel's cash into motion: every place's pile shows its amount as packs, packs fly
// onto piles as money arrives, to the player when the player stands on a pile (which is what
// moves the pile's cash into the wallet), and from the player to a purchase while it is paid.
class CashModule : public game::ViewModule<CashModuleView> {
public:
    static constexpr float _heightAbovePile = 3.0f;        // metres above a pile that arriving packs start
    static constexpr float _heightAbovePlayer = 1.5f;      // metres above the player that paying packs start
    static constexpr float _cashFlyToRemoveRate = 0.1f;    // seconds of paying per pack sent to a purchase
    static constexpr float _checkPlayerOnItemRate = 0.1f;  // seconds between checks for the player on a pile

    using ViewModule::ViewModule;
    ~CashModule() override;

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    // Every pile of the reception, the rooms and the toilets, in that order.
    void Initialize() override;
    void Exit() override;

    // Shows the model's cash on the pile at once and registers the pile's zone with the world.
    void AddCashPile(CashPileView& view, const std::shared_ptr<ItemController>& zone,
                     const std::shared_ptr<EntityModel>& model);
    // A new pack from the pool at position; none when the pool cannot make one.
    std::shared_ptr<CashController> Cash(const glm::vec3& position);

    // Collects the zone's pile: the whole amount goes to the wallet and is saved at once.
    void PlayerOnItem(ItemController& zone);
    // One frame of paying towards endPosition (a purchase's label).
    void CashFlyToRemove(glm::vec3 endPosition);

    // Packs on their way to the player or to a purchase.
    const std::vector<std::shared_ptr<CashController>>& TempCashes() const { return _tempCashes; }
    float CashFlyToRemoveTimer() const { return _cashFlyToRemoveTimer; }

private:
    struct Pile {
        CashPileView* view;
        std::shared_ptr<ItemController> zone;  // ItemType::CashPile
        std::shared_ptr<CashPileController> controller;
    };

    void CashFlyToPile(CashPileView* pile, glm::vec3 slot);
    void CashFlyToPlayer(CashPileView* pile, int index);
    void OnRemoveCash(CashController* pack);
    void OnTick();
    void DisposePack(CashController& pack);

    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<core::Context> _context;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<config::GameConfig> _config;

    std::vector<Pile> _piles;  // registration order, which is also the order of collecting
    std::vector<std::shared_ptr<CashController>> _tempCashes;
    // Packs removed during this frame, kept until the next tick: a pack is removed from inside its
    // own flight's tick, which must not be left running in a destroyed controller.
    std::vector<std::shared_ptr<CashController>> _removed;
    float _cashFlyToRemoveTimer = 0.0f;   // seconds of paying since the last pack to a purchase
    double _checkPlayerOnItemTime = 0.0;  // game time of the next pile check
    float _cashPileRadius = 0.0f;
};

}  // namespace level
