#include "flow/GameStartBehaviour.h"

#include "config/LoginManager.h"
#include "core/Context.h"
#include "core/Injector.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/GameInitializeState.h"
#include "flow/GameState.h"
#include "hud/HudManager.h"
#include "world/GameView.h"
#include "world/ResourcesManager.h"

namespace game {

void GameStartBehaviour::OnStart() {
    StartUp();
}

void GameStartBehaviour::Update() {
    if (_timer) _timer->OnFrame();
}

void GameStartBehaviour::LateUpdate() {
    if (_timer) _timer->OnLateFrame();
}

void GameStartBehaviour::FixedUpdate() {
    if (_timer) _timer->OnFixedStep();
}

void GameStartBehaviour::OnReleaseResources() {
    Shutdown();
}

void GameStartBehaviour::Reload() {
    Shutdown();
    // The visit goes with the game flow that played it: its hotel is taken down now, and what the
    // old flow asked of the scenes (a hotel still to load, an unload) is dropped. Left to the next
    // frame, the new flow could enter a hotel that a request of the old one then unloads under it.
    engine::Engine& engine = GetEngine();
    engine::SceneManager& scenes = engine.GetPlatform().scenes;
    scenes.CancelRequests();
    for (int index = 1; index < scenes.SceneCount(); ++index) {
        if (engine::Scene* scene = scenes.GetLoadedScene(index)) engine.UnloadSceneNow(*scene);
    }
    StartUp();
}

void GameStartBehaviour::StartUp() {
    engine::Engine& engine = GetEngine();
    engine::Platform& platform = engine.GetPlatform();

    _timer = std::make_shared<core::Timer>(engine.GetClock());
    engine.GetTime().SetTargetFrameRate(60);
    engine.GetTime().SetVSyncCount(0);
    engine.GetTime().SetRunInBackground(true);

    auto context = std::make_shared<core::Context>();
    _gameStateManager = std::make_shared<GameStateManager>();
    context->Install(std::make_shared<core::Injector>(context), _gameStateManager,
                     std::make_shared<ui::HudManager>(), std::make_shared<ResourcesManager>(platform.content),
                     std::make_shared<config::LoginManager>(platform.prefs, platform.calendar));
    for (const auto& component : GetGameObject().Components()) context->Install(component);
    context->InstallByType<IHotelTravel>(_gameStateManager);
    if (auto gameView = GetGameObject().GetSharedComponent<GameView>())
        context->InstallByType<ui::IHudViews>(gameView);
    context->Install(_timer);
    // The platform belongs to the executable; the context only lends it out.
    context->Install(core::Unowned(&platform));
    context->ApplyInstall();

    _context = context;
    // A restart at the boot scene takes every scene down: the game leaves play while they stand.
    platform.scenes.SCENES_UNLOADING.Add(this, &GameStartBehaviour::Shutdown);
    _gameStateManager->SwitchToState<GameInitializeState>();
}

void GameStartBehaviour::Shutdown() {
    if (!_context) return;
    GetEngine().GetPlatform().scenes.SCENES_UNLOADING.Remove(this, &GameStartBehaviour::Shutdown);
    _gameStateManager->Dispose();
    _context->Dispose();
    _context.reset();
    _gameStateManager.reset();
    _timer.reset();
}

}  // namespace game
