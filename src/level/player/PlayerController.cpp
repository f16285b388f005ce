#include "level/player/PlayerController.h"

#include "core/Context.h"
#include "core/Injector.h"
#include "engine/scene/Transform.h"
#include "level/player/PlayerModel.h"
#include "level/player/PlayerView.h"

namespace level {

PlayerController::PlayerController(PlayerView& view, std::shared_ptr<PlayerModel> model,
                                   const std::shared_ptr<core::Context>& context)
    : _view(&view), _viewTransform(&view.GetTransform()) {
    SetModel(std::move(model));

    _context = std::make_shared<core::Context>(context);
    // The player owns its context; registered unowned so that the two do not keep each other alive.
    _context->Install(core::Unowned(this));
    // Also registered under its base type, so code that asks for a StaffController gets the
    // player.
    _context->InstallByType<StaffController>(core::Unowned(this));
    auto injector = std::make_shared<core::Injector>(_context);
    _context->Install(injector);
    _stateManager = std::make_shared<core::StateManager<PlayerState>>();
    _stateManager->SetIsSendLogs(false);
    // Comes last, once the player and the injector are installed in the context it draws from.
    injector->Inject(_stateManager);
}

PlayerController::PlayerController(engine::Transform& viewTransform) : _viewTransform(&viewTransform) {}

PlayerController::~PlayerController() = default;

std::shared_ptr<PlayerState> PlayerController::Current() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void PlayerController::SetModel(std::shared_ptr<PlayerModel> model) {
    _model = std::move(model);
    if (_view != nullptr) _view->SetModel(_model);
}

void PlayerController::SwitchToState(std::shared_ptr<PlayerState> state) {
    if (_stateManager == nullptr) throw std::logic_error("PlayerController: a stand-in player has no states");
    _stateManager->SwitchToState(std::move(state));
    // The argument has been moved from, so the state is read back from the manager.
    if (_view != nullptr) _view->SetCurrentState(_stateManager->Current().get());
}

// Goods stack straight up in world space: index 0 sits at the holder and index 2 sits 2 * 0.6 =
// 1.2 metres above it.
glm::vec3 PlayerController::GetInventoryPosition(int index) const {
    const engine::Transform* holder = InventoryHolder();
    const glm::vec3 base = holder != nullptr ? holder->Position() : _viewTransform->Position();
    return base + glm::vec3(0.0f, _inventoryHeight * static_cast<float>(index), 0.0f);
}

engine::Transform* PlayerController::InventoryHolder() const {
    return _view != nullptr ? _view->InventoryHolder() : nullptr;
}

void PlayerController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
    // The view holds a raw pointer to the state, so it is cleared once the manager has let go.
    if (_view != nullptr) _view->SetCurrentState(nullptr);
}

}  // namespace level
