/*
 * Prepares what the later states rely on, in one pass: the configuration is loaded first because
 * reading the saved game needs it, then the saved language and graphics are applied and the login
 * manager is run on the model.
 */
#include "flow/GameInitializeState.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/GraphicsChoice.h"
#include "config/LanguageChoice.h"
#include "config/LoginManager.h"
#include "core/Context.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/AssetStore.h"
#include "flow/GameLoadLevelState.h"

namespace game {

void GameInitializeState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&GameInitializeState::_gameStateManager);
    fields.Private(&GameInitializeState::_context);
    fields.Private(&GameInitializeState::_loginManager);
    fields.Private(&GameInitializeState::_platform);
    GameState::DeclareInjectedFields(fields);
}

void GameInitializeState::Initialize() {
    auto config = _platform->assets.Load<config::GameConfig>("GameConfig");
    config->Init();
    auto model = config::GameModel::Load(_platform->prefs, *config);
    config::ApplyLanguage(_platform->engine.GetLocalization(), _platform->prefs);
    config::ApplyGraphics(_platform->engine, _platform->prefs);

    // Must come before the switch, as GameLoadLevelState has the config injected. The model is not
    // installed: that state loads its own from the prefs.
    _context->Install(config);
    _context->ApplyInstall();
    _loginManager->Initialize(*model);
    _gameStateManager->SwitchToState(std::make_shared<GameLoadLevelState>());
}

}  // namespace game
