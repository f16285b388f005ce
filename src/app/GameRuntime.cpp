/*
 * Builds one running game from its options, steps it frame by frame and turns its live state into
 * JSON. The constructor wires the store, device, clock, engine, content and scenes together, loads
 * the scene at build index 0 and keeps a pointer to that scene's start-up component. Reloading and
 * reporting go through that pointer, which moves when the boot scene is loaded again. The frame
 * store is committed after each engine frame, after a reload and once more when the runtime is
 * destroyed.
 */
#include "app/GameRuntime.h"

#include "app/WorldSnapshot.h"
#include "app/driver/InputCommands.h"

#include "ads/AdsManager.h"
#include "config/GameModel.h"
#include "config/GraphicsChoice.h"
#include "core/Context.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/Platform.h"
#include "engine/ads/TestStore.h"
#include "engine/audio/OpenAlSoundPlayer.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/SceneManager.h"
#include "engine/prefs/FramePrefsStore.h"
#include "engine/prefs/OpenPrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "flow/ContentTypes.h"
#include "flow/GamePlayState.h"
#include "flow/GameStartBehaviour.h"
#include "flow/GameState.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/LevelUpHudView.h"
#include "panels/PanelsSnapshot.h"
#include "panels/effects/MoneyEffectsSnapshot.h"
#include "panels/effects/MoneyEffectsView.h"
#include "world/GameView.h"
#include "world/LevelView.h"

namespace app {

GameRuntime::GameRuntime(const RuntimeOptions& options) : _options(options) {
    _prefs = std::make_unique<engine::FramePrefsStore>(engine::OpenPrefsStore(_options.dataDirectory));
    if (!_options.commitLog.empty()) _prefs->LogCommitsTo(_options.commitLog);
    _device = std::make_unique<engine::Device>(_options.dataDirectory);
    if (_options.developmentBuild) _device->SetDevelopmentBuild(true);
    _calendar = std::make_unique<engine::SettableCalendarClock>();
    if (_options.now) _calendar->Set(*_options.now);
    _engine = std::make_unique<engine::Engine>(engine::EngineOptions{
        .virtualClock = _options.virtualClock, .frameStep = _options.frameStep, .seed = _options.seed});
    _engine->GetAds().SetMode(_options.adsMode);
    if (_options.sound) _engine->SetSoundPlayer(std::make_unique<engine::OpenAlSoundPlayer>());
    _components = std::make_unique<engine::ComponentRegistry>();
    _assets = std::make_unique<engine::AssetStore>(_options.contentDirectory);
    _engine->GetLocalization().LoadFolder(_options.contentDirectory / "text");
    engine::RegisterEngineContentTypes(*_components);
    game::RegisterContentTypes(*_components, *_assets);
    _content = std::make_unique<engine::ContentLoader>(*_engine, *_components, *_assets);
    _scenes = std::make_unique<engine::SceneManager>(
        *_engine, *_content, engine::SceneManager::ReadBuildList(_options.contentDirectory));
    // Platform is built by dereferencing seven of the pointers above, so each of them must exist
    // by now. The engine gets it before the first scene loads, so the services are in place when
    // that scene's components come up.
    _platform = std::make_unique<engine::Platform>(
        engine::Platform{*_engine, *_prefs, *_scenes, *_content, *_assets, *_calendar, *_device});
    _engine->SetPlatform(_platform.get());

    // The first load happens before OnSceneLoaded is subscribed, so _boot is set by hand here; the
    // handler serves later loads only.
    engine::Scene& bootScene = _scenes->LoadSceneNow(0);
    _boot = FindBoot(bootScene);
    _scenes->SCENE_LOADED.Add(this, &GameRuntime::OnSceneLoaded);
    if (_boot == nullptr) {
        throw engine::ContentError(_scenes->BuildList().front(), "/objects",
                                   "no root object has a GameStartBehaviour, so the game cannot start");
    }
}

// Asks the root objects alone, in scene order, and the first one that has the component wins. A
// start-up component on a child object is not found.
game::GameStartBehaviour* GameRuntime::FindBoot(engine::Scene& bootScene) {
    for (engine::GameObject* root : bootScene.RootObjects()) {
        if (auto* boot = root->GetComponent<game::GameStartBehaviour>()) return boot;
    }
    return nullptr;
}

void GameRuntime::OnSceneLoaded(engine::Scene& scene) {
    // Build index 0 is the boot scene. Loading a hotel scene, whose index is 1 or more, must leave
    // _boot as it is.
    if (scene.BuildIndex() != 0) return;
    if (game::GameStartBehaviour* boot = FindBoot(scene)) _boot = boot;
}

GameRuntime::~GameRuntime() {
    // Unsubscribed first, so that nothing raised during the teardown can call back into a
    // half-destroyed runtime.
    _scenes->SCENE_LOADED.Remove(this, &GameRuntime::OnSceneLoaded);
    // Tell the game it is ending, leave play while the hotel scene still stands, then take the
    // scenes down.
    _engine->APPLICATION_QUIT.Raise();
    if (_boot != nullptr && !_boot->IsDestroyed()) _boot->Shutdown();
    // The scene manager was built on a reference to the engine, so it goes first. _platform
    // outlives both, because the engine still holds a pointer to it, and _prefs stays until the
    // commit below has run.
    _scenes.reset();
    _engine.reset();
    // What the last moments saved (the upgrade panel's reward, the shutdown) is committed together,
    // without waiting for a retry timer; a failure is logged with where the changes were to go.
    _prefs->CommitAtQuit();
}

void GameRuntime::Frame() {
    // The engine runs first so that what the game wrote during this frame is part of the commit
    // that follows.
    _engine->Frame();
    _prefs->CommitFrame();
}

engine::PrefsStore& GameRuntime::Prefs() {
    return _prefs->Underlying();
}

std::string GameRuntime::SaveBeforeQuit() {
    return _prefs->CommitAtQuit();
}

void GameRuntime::Reload() {
    _boot->Reload();
    // A reload can be asked for between frames, so its writes are committed here instead of
    // waiting for the next Frame.
    _prefs->CommitFrame();
}

void GameRuntime::ReloadWith(const std::function<void()>& whileDown) {
    // The order decides whose values last: the old flow writes its final state, that is committed,
    // and only then does whileDown write over it. Reload therefore meets a flow that is already
    // shut down, and must work from there as well as from a running one. If whileDown throws,
    // Reload is not reached.
    _boot->Shutdown();
    _prefs->CommitFrame();
    whileDown();
    Reload();
}

game::GameStartBehaviour& GameRuntime::Boot() const {
    // Not null once construction has succeeded: the constructor throws when it finds no component,
    // and OnSceneLoaded assigns only a pointer that it found.
    return *_boot;
}

void GameRuntime::SetCalendarNow(engine::CalendarTime now) {
    _calendar->Set(now);
}

// Gathers the snapshot section by section, and each section copes with its source being absent.
// Between games the keys from "hotel" to "cash" are still present but null, so a reader need not
// test whether they exist.
engine::Json GameRuntime::State() const {
    engine::Json state = engine::Json::object();
    state["frame"] = _engine->GetTime().FrameCount();
    state["time"] = _engine->GetTime().TotalTime();

    std::shared_ptr<level::GameManager> manager;
    std::shared_ptr<game::LevelView> levelView;
    // The context may be null, and either object may not be registered in it, so Contains is asked
    // before each Get.
    if (const auto& context = _boot->Context()) {
        if (context->Contains<level::GameManager>()) manager = context->Get<level::GameManager>();
        if (context->Contains<game::LevelView>()) levelView = context->Get<game::LevelView>();
    }
    std::shared_ptr<config::GameModel> model = manager ? manager->Model : nullptr;
    if (model) {
        const int level = model->LoadLvl();
        state["hotel"] = model->Hotel;
        state["level"] = level;
        state["progress"] = model->LoadProgress();
        // With a model but no LevelView this is 0; null is kept for the case without a model.
        state["maxProgress"] = levelView ? levelView->MaxProgress(level) : 0;
        state["cash"] = model->Cash;
    } else {
        state["hotel"] = nullptr;
        state["level"] = nullptr;
        state["progress"] = nullptr;
        state["maxProgress"] = nullptr;
        state["cash"] = nullptr;
    }
    // Follows the manager, not the model, so it can be true while "hotel" and "level" are null.
    state["playing"] = manager != nullptr;
    state["language"] = _engine->GetLocalization().Language();
    // The setting saved, what the engine was told of it and the scale the world was last drawn at.
    state["graphics"] = {{"setting", config::GraphicsName(config::SavedGraphics(*_prefs))},
                         {"frameRate", _engine->GetTime().TargetFrameRate()},
                         {"worldScaleLeast", _engine->GetScreen().WorldScaleLeast},
                         {"worldScaleMost", _engine->GetScreen().WorldScaleMost},
                         {"worldScale", _engine->GetScreen().WorldScale}};
    if (manager) {
        const game::GamePlayState* play = nullptr;
        // No null check on the context is needed, since the manager was taken from it. play stays
        // null when there is no state manager, or when the current state is not a GamePlayState,
        // and AddWorldSnapshot has to accept that.
        if (_boot->Context()->Contains<game::GameStateManager>()) {
            play = dynamic_cast<const game::GamePlayState*>(
                _boot->Context()->Get<game::GameStateManager>()->Current().get());
        }
        AddWorldSnapshot(state, *manager, play);
    }
    const auto& root = _boot->Context();
    // Without a HUD this is an empty array, not null, so a reader can loop over it either way.
    state["panels"] = root && root->Contains<ui::HudManager>()
                          ? ui::PanelsSnapshot(*root->Get<ui::HudManager>())
                          : engine::Json::array();
    state["player"] = PlayerStateJson(*this);
    state["joystick"] = JoystickStateJson(*this);
    state["view"] = ViewStateJson(const_cast<GameRuntime&>(*this));
    state["ads"] = AdsStateJson();
    state["sound"] = SoundStateJson();
    const engine::Haptics& haptics = _engine->GetHaptics();
    state["haptics"] = {
        {"available", haptics.Available()}, {"on", haptics.On()}, {"pulses", haptics.Pulses()}};
    const ui::MoneyEffectsView* effects = nullptr;
    const ui::LevelUpHudView* levelUp = nullptr;
    if (root && root->Contains<game::GameView>()) {
        const engine::GameObject& game = root->Get<game::GameView>()->GetGameObject();
        effects = game.GetComponent<ui::MoneyEffectsView>();
        levelUp = game.GetComponentInChildren<ui::LevelUpHudView>(true);
    }
    state["effects"] = ui::MoneyEffectsSnapshot(effects, levelUp);
    return state;
}

engine::Json GameRuntime::SoundStateJson() const {
    const engine::SoundPlayer& sound = _engine->GetSound();
    // Walks the whole cue list, so the keys under "played" do not depend on which cues have
    // sounded so far.
    engine::Json played = engine::Json::object();
    for (engine::SoundCue cue : engine::kSoundCues)
        played[std::string(engine::SoundCueName(cue))] = sound.Played(cue);
    return {{"device", sound.HasDevice()},
            {"effects", sound.EffectsOn()},
            {"music", sound.MusicOn()},
            {"paused", sound.Paused()},
            {"played", std::move(played)}};
}

engine::Json GameRuntime::AdsStateJson() const {
    const engine::TestAdNetwork& network = _engine->GetAds();
    engine::Json ads = {{"mode", engine::TestAdModeName(network.Settings().Mode)}};
    if (const ads::AdsManager* manager = ads::AdsManager::Instance()) {
        ads["manager"] = true;
        ads["initialized"] = manager->IsInitialized();
        ads["bannerReady"] = manager->IsBannerReady();
        ads["interstitialReady"] = manager->IsInterstitialReady();
        ads["rewardedReady"] = manager->IsRewardedReady();
        ads["interstitialTimes"] = manager->InterstitialShownTimes();
    } else {
        // Here the readiness keys are left out, not set to null, so a reader checks "manager"
        // first. "showing" and "purchase" are written in both cases.
        ads["manager"] = false;
    }
    if (const engine::FullScreenAd* showing = network.Showing()) {
        ads["showing"] = {{"format", engine::AdFormatName(showing->Format())},
                          {"elapsed", network.ShowingElapsed()},
                          {"length", network.Settings().AdvertLength},
                          {"closable", network.ShowingClosable()},
                          {"rewardEarned", network.ShowingRewardEarned()}};
    } else {
        ads["showing"] = nullptr;
    }
    const engine::TestStore& store = _engine->GetStore();
    // Both branches are wrapped in Json to give the conditional one type and to make a closed
    // store a JSON null.
    ads["purchase"] = store.IsOpen() ? engine::Json(store.OpenProduct()) : engine::Json(nullptr);
    return ads;
}

}  // namespace app
