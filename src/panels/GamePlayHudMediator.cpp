/*
 * Fills the gameplay bar from the played hotel's model when it is shown, then keeps it current
 * through events and a refresh at each timer tick. Show copies the level limits and the stars into
 * the view before binding the model, because the view reads those fields when it draws. The bonus
 * button is worked out afresh on each call from the advert manager, the pacing and the config, and
 * the view drops a result equal to the last one. Button taps go to the HUD manager, which opens
 * the other panels.
 */
#include "panels/GamePlayHudMediator.h"

#include "ads/AdsManager.h"
#include "ads/AdvertPacing.h"
#include "config/EntityType.h"
#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/HotelRenovation.h"
#include "core/Context.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/ui/Button.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/HotelsHudMediator.h"
#include "panels/PlayersHudMediator.h"
#include "panels/RenovationHudMediator.h"
#include "panels/SettingsHudMediator.h"
#include "panels/ShopHudMediator.h"
#include "world/GameConstants.h"
#include "world/LevelView.h"

namespace ui {

void GamePlayHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&GamePlayHudMediator::_levelView);
    fields.Private(&GamePlayHudMediator::_gameManager);
    fields.Private(&GamePlayHudMediator::_hudManager);
    fields.Private(&GamePlayHudMediator::_config);
    fields.Private(&GamePlayHudMediator::_timer);
    fields.Private(&GamePlayHudMediator::_context);
    Mediator<GamePlayHudView>::DeclareInjectedFields(fields);
}

bool GamePlayHudMediator::IsHotelsButtonVisible(bool debugBuild, const config::GameModel& model) {
    // Hotel 1 and elevator number 2 give the same id that HotelsHudMediator::LockReason checks for
    // hotel 2, so the button appears with the purchase that opens the second hotel.
    const std::string elevator = config::GameModel::GenerateEntityID(
        kFirstHotel, config::EntityType::Elevator, kFirstHotelElevatorNumber);
    return model.LoadPlaceIsPurchased(elevator) || debugBuild;
}

void GamePlayHudMediator::Show() {
    GamePlayHudView& view = *View();
    const std::shared_ptr<config::GameModel>& model = _gameManager->Model;
    // Both limits start at 0 in the view and are read by its OnModelChanged, so they are filled
    // before SetModel. With MaxLevels still 0, a hotel at level 1 would already be drawn as having
    // reached the highest level.
    view.MaxLevels = _levelView->MaxLevels();
    view.MaxProgress = _levelView->MaxProgress(model->LoadLvl());
    view.StarsText = RenovationHudMediator::EarnedStarsText(
        config::LoadHotelStars(model->Store(), model->Hotel, config::kNoStarLimit));
    UpdateHotelsButton();
    view.SetModel(model);

    // Hiding releases these; the view stays bound to the model and keeps showing the last values.
    const auto onClick = [this](engine::Button* button, void (GamePlayHudMediator::*handler)()) {
        // A button that the content left out is skipped, so the others still work.
        if (button != nullptr) _subscriptions.Add(button->ON_CLICK, this, handler);
    };
    onClick(view._hotelsButton, &GamePlayHudMediator::OnHotelsButtonClick);
    onClick(view._playersButton, &GamePlayHudMediator::OnPlayersButtonClick);
    onClick(view._settingsButton, &GamePlayHudMediator::OnSettingsButtonClick);
    onClick(view._shopButton, &GamePlayHudMediator::OnShopButtonClick);
    _subscriptions.Add(_gameManager->LEVEL_CHANGED, this, &GamePlayHudMediator::OnLevelChanged);
    _subscriptions.Add(_gameManager->ELEVATOR_PURCHASED, this, &GamePlayHudMediator::OnElevatorPurchased);
    _subscriptions.Add(_timer->TICK(), this, &GamePlayHudMediator::UpdateBonusButton);
    // Called once directly, so the bonus button is right at once instead of after the first tick.
    UpdateBonusButton();
}

void GamePlayHudMediator::UpdateBonusButton() {
    GamePlayHudView* view = View();
    if (view == nullptr) return;
    using Offer = GamePlayHudView::BonusOffer;
    ads::AdsManager* manager = ads::AdsManager::Instance();
    // The pacing is optional: Contains is asked before Get, and an absent one becomes null, which
    // hides the button below.
    const std::shared_ptr<ads::AdvertPacing> pacing =
        _context->Contains<ads::AdvertPacing>() ? _context->Get<ads::AdvertPacing>() : nullptr;
    // No network (switched off, as in a page opened without adverts): no button at all.
    if (manager == nullptr || !manager->IsInitialized() || pacing == nullptr) {
        _noAdvertFor = 0.0f;
        view->ShowBonusOffer(Offer::Hidden, "");
        return;
    }
    const std::string amount =
        GamePlayHudView::BonusAmountText(_config->RewardedBonusOf(_gameManager->Model->Hotel));
    const bool canShow = manager->CanShowRewarded();
    // A load that failed is not retried by the network: ask again now and then, so a greyed button
    // comes back once adverts fill again (not while one is on screen: the next loads as it closes).
    if (canShow || view->GetEngine().GetAds().Showing() != nullptr) {
        // The time adds up inside the condition, so it grows only on calls that find no advert
        // ready and none on screen. At 0.5 second a frame, the 60th such call in a row reaches 30
        // seconds, asks for a load and starts again from zero. This comes before the cool-down is
        // looked at, so loads are also asked for while it runs.
        _noAdvertFor = 0.0f;
    } else if ((_noAdvertFor += view->GetEngine().GetTime().UnscaledDeltaTime()) >= kNoAdvertRetrySeconds) {
        _noAdvertFor = 0.0f;
        manager->LoadRewardedAd();
    }
    // The cool-down is looked at before the advert: a loaded advert still shows the time left, and
    // a missing one is reported only once the cool-down is over.
    if (const double left = pacing->BonusSecondsLeft(); left > 0) {
        view->ShowBonusOffer(Offer::CoolingDown, GamePlayHudView::BonusCooldownText(left));
    } else {
        view->ShowBonusOffer(canShow ? Offer::Ready : Offer::NoAdvert, amount);
    }
}

void GamePlayHudMediator::OnHotelsButtonClick() {
    // Open first looks for a hotels panel that is already active, so a second tap does not add
    // another.
    HotelsHudMediator::Open(*_hudManager);
}
void GamePlayHudMediator::OnPlayersButtonClick() {
    _hudManager->ShowAdditional<PlayersHudMediator>();
}
void GamePlayHudMediator::OnSettingsButtonClick() {
    _hudManager->ShowSingle<SettingsHudMediator>();
}
void GamePlayHudMediator::OnShopButtonClick() {
    _hudManager->ShowSingle<ShopHudMediator>();
}

void GamePlayHudMediator::OnLevelChanged(int lvl) {
    // No redraw here: the texts follow at the model's next change, which the level-up makes.
    if (GamePlayHudView* view = View()) view->MaxProgress = _levelView->MaxProgress(lvl);
}

void GamePlayHudMediator::OnElevatorPurchased() {
    UpdateHotelsButton();
}

// Works the answer out from the model each time, so an elevator that does not matter here simply
// gives the same result. The debug test needs the platform's device, which is reached through the
// view's engine.
void GamePlayHudMediator::UpdateHotelsButton() {
    GamePlayHudView* view = View();
    if (view == nullptr) return;
    const bool debugBuild = game::GameConstants::IsDebugBuild(view->GetEngine().GetPlatform().device);
    view->SetHotelsButtonVisible(IsHotelsButtonVisible(debugBuild, *_gameManager->Model));
}

}  // namespace ui
