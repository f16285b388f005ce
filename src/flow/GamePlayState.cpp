/*
 * Builds a hotel visit in a fixed order and takes it down on leaving. Initialize puts the
 * GameManager in the context, creates the player, then passes each module through AddModule, so a
 * module can rely on what the earlier ones set up. Only with the modules in place are the saved
 * level corrected and pending rewards settled, and after that the panels are shown and the player
 * started. Exit disposes the modules through _levelModules while the manager is still installed,
 * and removes the manager last.
 */
#include "flow/GamePlayState.h"

#include <stdexcept>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "core/TypeName.h"
#include "engine/Platform.h"
#include "engine/scene/GameObject.h"
#include "flow/AdvertBreaksModule.h"
#include "flow/HotelStartPurse.h"
#include "hud/HudManager.h"
#include "level/audio/GameHapticsModule.h"
#include "level/audio/GameSoundsModule.h"
#include "level/cash/CashModule.h"
#include "level/cash/CashModuleView.h"
#include "level/player/PlayerController.h"
#include "level/player/PlayerSetup.h"
#include "level/world/GameManager.h"
#include "level/world/Kinds.h"
#include "panels/CameraFramingModule.h"
#include "panels/CelebrationHudMediator.h"
#include "panels/CelebrationModule.h"
#include "panels/ComebackModule.h"
#include "panels/DailyRewardHudMediator.h"
#include "panels/GamePlayHudMediator.h"
#include "panels/HotelsHudMediator.h"
#include "panels/HotelsHudOpener.h"
#include "panels/PurchaseHudMediator.h"
#include "panels/RenovationHudMediator.h"
#include "panels/RoomUpgradeHudOpener.h"
#include "panels/effects/MoneyEffectsModule.h"
#include "panels/guide/GuideModule.h"
#include "panels/sprites/UINotificationModule.h"
#include "panels/sprites/UISpritesModule.h"
#include "world/GameView.h"
#include "world/LevelView.h"
#include "world/Module.h"

namespace game {

void GamePlayState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&GamePlayState::_injector);
    fields.Private(&GamePlayState::_context);
    fields.Private(&GamePlayState::_gameView);
    fields.Private(&GamePlayState::_config);
    fields.Private(&GamePlayState::_levelView);
    fields.Private(&GamePlayState::_platform);
    fields.Private(&GamePlayState::_hudManager);
    GameState::DeclareInjectedFields(fields);
}

template <class TModule, class TView>
void GamePlayState::AddModule(engine::GameObject& root) {
    // A missing view stops the start with an error naming the object's path and the view type,
    // before any module is built on it.
    TView* view = root.GetComponent<TView>();
    if (view == nullptr) {
        throw std::logic_error("object \"" + root.Path() + "\" has no " + core::TypeName(typeid(TView)));
    }
    AddModule(std::make_shared<TModule>(*view));
}

// The list keeps the order of building, which is also the order in which Exit disposes the
// modules. Injection has to come before Initialize, which already uses the injected fields.
void GamePlayState::AddModule(const std::shared_ptr<Module>& module) {
    _levelModules.push_back(module);
    _injector->Inject(*module);
    module->Initialize();
}

void GamePlayState::Initialize() {
    _gameManager = std::make_shared<level::GameManager>(*_config, _platform->prefs);
    // Installed before the player and the modules are made, because they get the manager from the
    // context.
    _context->Install(_gameManager);
    std::shared_ptr<level::PlayerController> player = level::CreatePlayer(_context);

    engine::GameObject& levelRoot = _levelView->GetGameObject();
    for (const level::Kind& kind : level::Kinds()) {
        if (kind.makeModule != nullptr) AddModule(kind.makeModule(levelRoot));
    }
    // These views stand on the GameView's object, which stays when hotels change; the kinds'
    // modules above are built on the root of the hotel's own scene.
    engine::GameObject& gameRoot = _gameView->GetGameObject();
    AddModule<level::CashModule, level::CashModuleView>(gameRoot);
    AddModule<ui::UISpritesModule, ui::UISpritesModuleView>(gameRoot);
    AddModule<ui::UINotificationModule, ui::UINotificationModuleView>(gameRoot);
    AddModule<ui::GuideModule, ui::GuideModuleView>(gameRoot);
    AddModule(std::make_shared<ui::RoomUpgradeHudOpener>());
    AddModule(std::make_shared<ui::HotelsHudOpener>());
    AddModule(std::make_shared<level::GameSoundsModule>());
    AddModule(std::make_shared<AdvertBreaksModule>());
    AddModule(std::make_shared<ui::CelebrationModule>());
    // Last: it reads the staff the modules above built to count what they earned while away.
    AddModule(std::make_shared<ui::ComebackModule>(_levelModules));
    AddModule(std::make_shared<ui::CameraFramingModule>());
    AddModule(std::make_shared<level::GameHapticsModule>());
    AddModule<ui::MoneyEffectsModule, ui::MoneyEffectsView>(gameRoot);

    // The modules have filled the hotel's level table: from now on its level and progress are read
    // within it, and a saved pair outside it is corrected (and announced, so every place follows).
    const std::shared_ptr<game::LevelView> levelTable = _levelView;
    // The function holds its own pointer to the LevelView instead of this state, so the model can
    // still call it after the state is gone.
    _gameManager->Model->SetLevelTable(_levelView->MaxLevels(),
                                       [levelTable](int lvl) { return levelTable->MaxProgress(lvl); });
    _gameManager->CorrectSavedLevel();
    // Points a stop left in flight, and level-up cash a stop left unpaid, are paid now that every
    // place listens for the levels they may reach.
    _gameManager->SettlePending(*_levelView);
    GiveStartPurse(*_config, *_gameManager->Model);

    // Shown only now, so the bar opens on the corrected level and the settled money.
    _hudManager->ShowAdditional<ui::GamePlayHudMediator>();
    _hudManager->ShowAdditional<ui::PurchaseHudMediator>();
    level::EnableJoystick(*_gameView, _gameManager->Model->JoystickVisibility);
    level::StartPlayer(*player);
}

// The null checks let it run on a state that was never injected or whose Initialize did not get as
// far as the manager.
void GamePlayState::Exit() {
    if (_gameView) level::DisableCameraRig(*_gameView);
    // Disposed before the manager is uninstalled below, since modules such as AdvertBreaksModule
    // hold it and may use it while closing.
    for (const auto& module : _levelModules) module->Dispose();
    _levelModules.clear();
    if (_hudManager) {
        _hudManager->HideAdditional<ui::GamePlayHudMediator>();
        _hudManager->HideAdditional<ui::PurchaseHudMediator>();
        // Left open (the player walked off the elevator), it would list the old visit's hotels.
        _hudManager->HideAdditional<ui::HotelsHudMediator>();
        // The HudManager is shared by all visits, so a panel still open here would stay up over
        // the next hotel. Each is hidden by type, whether or not it was opened.
        _hudManager->HideAdditional<ui::WelcomeBackHudMediator>();
        _hudManager->HideAdditional<ui::DailyRewardHudMediator>();
        _hudManager->HideAdditional<ui::RenovationHudMediator>();
        _hudManager->HideAdditional<ui::CelebrationHudMediator>();
    }
    if (_gameView) level::DisableJoystick(*_gameView);
    if (_gameManager) {
        // The player's clean-up works through the manager, so it comes before the manager leaves
        // the context.
        level::DisposePlayer(*_gameManager);
        _context->Uninstall(_gameManager);
    }
}

}  // namespace game
