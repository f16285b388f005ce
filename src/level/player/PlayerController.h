#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "core/StateManager.h"
#include "engine/Event.h"
#include "level/player/PlayerState.h"
#include "level/player/StaffController.h"

namespace core {
class Context;
}
namespace engine {
class Transform;
}

namespace level {

class PlayerModel;
class PlayerView;

// The character the user steers: its figure, its model (look, attributes, carried goods) and the
// state machine that walks it and puts it to work. Its states receive the player and the root
// services (clock, registry, game view, configuration, panels) through its own context.
class PlayerController : public StaffController {
public:
    static constexpr float _inventoryHeight = 0.6f;  // metres between stacked goods

    PlayerController(PlayerView& view, std::shared_ptr<PlayerModel> model,
                     const std::shared_ptr<core::Context>& context);
    // A stand-in with a position only and no states, for registry queries in tests.
    explicit PlayerController(engine::Transform& viewTransform);
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    PlayerView& View() const { return *_view; }
    const std::shared_ptr<PlayerModel>& Model() const { return _model; }
    engine::Transform& ViewTransform() const { return *_viewTransform; }
    std::shared_ptr<PlayerState> Current() const;

    // Replaces the model (another character was picked) and shows it on the view.
    void SetModel(std::shared_ptr<PlayerModel> model);
    void SwitchToState(std::shared_ptr<PlayerState> state);

    // World position where the carried good at `index` (0 at the bottom) sits.
    glm::vec3 GetInventoryPosition(int index) const;

    engine::Transform* InventoryHolder() const override;
    config::InventoryType TargetInventory() const override { return config::InventoryType::None; }
    int Area() const override { return -1; }
    // The supply module's orders mean nothing for the player: the user walks it.
    void InitializeStaff() override {}
    void WalkToItem(const glm::vec3&) override {}
    void WalkHome() override {}
    void ArrivedToUtility() override {}
    void Idle() override {}
    void ReadyToPurchase() override {}
    void WalkToUtility(const glm::vec3&) override {}
    void Hidden() override {}
    // Leaves the current state (its exit runs); called when play in a hotel ends.
    void Dispose() override;

    // Raised at every entry into PlayerIdleState.
    engine::Event<> ON_IDLE;
    void FireIdle() { ON_IDLE.Raise(); }

private:
    PlayerView* _view = nullptr;
    engine::Transform* _viewTransform = nullptr;
    std::shared_ptr<PlayerModel> _model;
    std::shared_ptr<core::Context> _context;  // the player's own, a child of the given one
    std::shared_ptr<core::StateManager<PlayerState>> _stateManager;
};

}  // namespace level
