/*
 * Decides when an advert may interrupt a hotel visit, and freezes the game while one is up.
 * Initialize builds the pacing from the configured rules and shares it through the context, then
 * subscribes the handlers that do the rest. OnTick polls the engine's ad network to pause and
 * resume, and feeds the pacing with play time and open panels; OnTryShowInterstitial asks that
 * same pacing before it requests an advert. SetPaused keeps the time scales from before a pause
 * for the resume, so pauses must not nest.
 */
#include "flow/AdvertBreaksModule.h"

#include <string>

#include "ads/AdvertPacing.h"
#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "core/Log.h"
#include "core/Saturating.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/audio/SoundPlayer.h"
#include "hud/BaseHud.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/GamePlayHudMediator.h"
#include "panels/PurchaseHudMediator.h"
#include "panels/SplashScreenHudMediator.h"

namespace game {

void AdvertBreaksModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&AdvertBreaksModule::_config);
    fields.Private(&AdvertBreaksModule::_context);
    fields.Private(&AdvertBreaksModule::_timer);
    fields.Private(&AdvertBreaksModule::_platform);
    fields.Private(&AdvertBreaksModule::_hudManager);
    fields.Private(&AdvertBreaksModule::_gameManager);
}

void AdvertBreaksModule::Initialize() {
    ads::AdvertPacing::Rules rules;
    rules.FirstDelay = _config->InterstitialFirstDelay;
    rules.FirstLevel = _config->InterstitialFirstLevel;
    rules.MinInterval = _config->InterstitialMinInterval;
    rules.QuietAfterEvent = _config->InterstitialQuietAfterEvent;
    rules.BonusCooldown = _config->RewardedBonusCooldown;
    _pacing = std::make_shared<ads::AdvertPacing>(_platform->prefs, rules);
    // The gameplay bar reads the bonus's cool-down from it.
    _context->Install(_pacing);

    // Without a manager there are no requests or rewards to handle, so just these two
    // subscriptions are left out. The level and tick handlers below are added either way, as
    // neither touches _ads.
    if ((_ads = ads::AdsManager::Instance()) != nullptr) {
        _ads->BonusCoinAmount = _config->RewardedBonusOf(_gameManager->Model->Hotel);
        _subscriptions.Add(_gameManager->ON_TRY_SHOW_INTERSTITIAL, this,
                           &AdvertBreaksModule::OnTryShowInterstitial);
        _subscriptions.Add(_ads->OnRewardEarned, this, &AdvertBreaksModule::OnRewardEarned);
    }
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &AdvertBreaksModule::OnLevelChanged);
    _subscriptions.Add(_timer->TICK(), this, &AdvertBreaksModule::OnTick);
}

void AdvertBreaksModule::Exit() {
    // The timer and the engine outlive the visit: left paused, they would carry a time scale of 0
    // into the next hotel.
    if (_paused) SetPaused(false);
    if (_pacing) {
        _pacing->SavePlayTime();
        _context->Uninstall(_pacing);
    }
    // The manager stands on the boot scene, which goes only after the game has been shut down.
    _ads = nullptr;
}

void AdvertBreaksModule::OnTick() {
    const bool advertUp = _platform->engine.GetAds().Showing() != nullptr;
    if (advertUp) {
        if (!_paused) {
            SetPaused(true);
        } else if (!_platform->engine.GetSound().Paused()) {
            // The page came back into view with the advert still up: the sound waits for it.
            _platform->engine.GetSound().SetPaused(true);
        }
        return;
    }
    // The resume hangs on this handler too, so TICK has to keep coming while the timer's scale is
    // 0.
    if (_paused) SetPaused(false);
    _pacing->AddPlayTime(_timer->DeltaTime());
    // Noted again on each tick while a panel is up, so the last note falls at the panel's closing,
    // not its opening.
    if (APanelIsOpen()) _pacing->NoteQuietEvent();
}

// Call it only on a change of state. With both scales at 1, pausing saves 1 and sets 0; a second
// pause would save that 0, and the resume would then leave the game frozen.
void AdvertBreaksModule::SetPaused(bool paused) {
    engine::Engine& engine = _platform->engine;
    if (paused) {
        _timerScaleBefore = _timer->TimeScale();
        _engineScaleBefore = engine.GetTime().TimeScale();
        _timer->SetTimeScale(0.0f);
        engine.GetTime().SetTimeScale(0.0f);
    } else {
        _timer->SetTimeScale(_timerScaleBefore);
        engine.GetTime().SetTimeScale(_engineScaleBefore);
    }
    engine.GetSound().SetPaused(paused);
    _paused = paused;
}

bool AdvertBreaksModule::APanelIsOpen() const {
    // Being listed by the manager is not enough: the view must be a BaseHud and active, or the
    // panel counts as closed.
    const auto shown = [this](const ui::Mediator<>& mediator) {
        const auto* hud = dynamic_cast<const ui::BaseHud*>(&_hudManager->FindView(mediator.ViewType()));
        return hud != nullptr && hud->IsActive();
    };
    if (const auto& single = _hudManager->OpenedHud(); single != nullptr && shown(*single)) return true;
    for (const auto& mediator : _hudManager->AdditionalHuds()) {
        const ui::Mediator<>& panel = *mediator;
        // GamePlayState keeps the bar and the purchase overlay up for the whole visit, so counting
        // them would note a quiet event on every unpaused tick.
        if (dynamic_cast<const ui::GamePlayHudMediator*>(&panel) != nullptr ||
            dynamic_cast<const ui::PurchaseHudMediator*>(&panel) != nullptr ||
            dynamic_cast<const ui::SplashScreenHudMediator*>(&panel) != nullptr)
            continue;
        if (shown(panel)) return true;
    }
    return false;
}

void AdvertBreaksModule::OnTryShowInterstitial() {
    const config::GameModel& model = *_gameManager->Model;
    // With the adverts bought off, the manager says so itself.
    if (!model.IsNoAds) {
        // A returned reason means not now: the request is logged and dropped, not queued, and the
        // next chance is the next ON_TRY_SHOW_INTERSTITIAL.
        if (const auto reason = _pacing->InterstitialDeclined(model.Hotel, model.LoadLvl())) {
            core::Log::Info(std::string(ads::AdvertPacing::kLogDeclined) + std::string(*reason));
            return;
        }
    }
    _ads->ShowInterstitialAd();
    // The request may bring nothing up, so the pacing is told only when an interstitial is really
    // on screen.
    const engine::FullScreenAd* showing = _platform->engine.GetAds().Showing();
    if (showing != nullptr && showing->Format() == engine::AdFormat::Interstitial)
        _pacing->NoteInterstitialShown();
}

// Any reward counts as a watched advert for the pacing, but only the bonus coins are paid here.
// SetChanged comes last, so that whatever reacts to it finds both the money and the cool-down up
// to date.
void AdvertBreaksModule::OnRewardEarned(ads::AdsManager::RewardType rewardType) {
    _pacing->NoteRewardedWatched();
    if (rewardType != ads::AdsManager::RewardType::BONUS_COIN) return;
    config::GameModel& model = *_gameManager->Model;
    model.Earn(_config->RewardedBonusOf(model.Hotel));
    model.Save();
    _pacing->StartBonusCooldown();
    model.SetChanged();
}

void AdvertBreaksModule::OnLevelChanged(int) {
    _pacing->NoteQuietEvent();
}

}  // namespace game
