#include "flow/GameLoadLevelState.h"

#include "hud/HudManager.h"
#include "panels/SplashScreenHudMediator.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/HotelEconomy.h"
#include "config/HotelRenovation.h"
#include "core/Context.h"
#include "core/Log.h"
#include "engine/Platform.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/GamePlayState.h"
#include "world/LevelView.h"

namespace game {

void GameStateManager::LoadSavedHotel() {
    SwitchToState(std::make_shared<GameLoadLevelState>());
}

void GameLoadLevelState::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Protected(&GameLoadLevelState::_gameStateManager);
    fields.Protected(&GameLoadLevelState::_config);
    fields.Protected(&GameLoadLevelState::_context);
    fields.Protected(&GameLoadLevelState::_platform);
    fields.Protected(&GameLoadLevelState::_hudManager);
    GameState::DeclareInjectedFields(fields);
}

int GameLoadLevelState::ClampHotel(int hotel, int sceneCount) {
    if (hotel <= 0) return 1;
    if (hotel >= sceneCount) return sceneCount - 1;
    return hotel;
}

void GameLoadLevelState::Initialize() {
    // The splash reads the saved hotel before it is corrected below, as the player last left it.
    _hudManager->ShowAdditional<ui::SplashScreenHudMediator>();
    engine::SceneManager& scenes = _platform->scenes;
    // A renovation asked for in the frame that brought us here is done now, after the visit it
    // replaces has ended and before the hotel is built again: one commit, old hotel or new.
    if (const int renovated = config::LoadPendingRenovation(_platform->prefs)) {
        if (!config::RenovateHotel(_platform->prefs, renovated, _config->MaxHotelStars)) {
            core::Log::Warning("Hotel " + std::to_string(renovated) + " cannot be renovated");
            config::SavePendingRenovation(_platform->prefs, 0);
        }
    }
    auto model = config::GameModel::Load(_platform->prefs, *_config);
    _hotel = ClampHotel(model->Hotel, scenes.SceneCount());
    model->Hotel = _hotel;
    model->Save();

    _subscriptions.Add(scenes.SCENE_LOADED, this, &GameLoadLevelState::OnSceneLoaded);
    for (int index = 1; index < scenes.SceneCount(); ++index) {
        if (scenes.IsLoaded(index)) scenes.UnloadSceneAsync(index);
    }
    scenes.LoadSceneAdditive(_hotel);
}

void GameLoadLevelState::OnSceneLoaded(engine::Scene& scene) {
    // Entering play drops this state; keep it alive until this handler returns.
    const std::shared_ptr<GameLoadLevelState> keepAlive = shared_from_this();
    for (engine::GameObject* root : scene.RootObjects()) {
        if (auto levelView = root->GetSharedComponent<LevelView>()) {
            // The hotel's records are read with its scene; its places are built from them next.
            config::ScaleHotelEconomy(
                _platform->content.Assets(), *_config, _hotel,
                config::LoadHotelStars(_platform->prefs, _hotel, _config->MaxHotelStars));
            _context->Install(levelView);
            _gameStateManager->SwitchToState<GamePlayState>();
            return;
        }
    }
    const auto& buildList = _platform->scenes.BuildList();
    const std::string file =
        scene.BuildIndex() >= 0 && scene.BuildIndex() < static_cast<int>(buildList.size())
            ? buildList[static_cast<size_t>(scene.BuildIndex())]
            : scene.Name();
    throw engine::ContentError(file, "/objects", "no root object has a LevelView, so the hotel cannot start");
}

}  // namespace game
