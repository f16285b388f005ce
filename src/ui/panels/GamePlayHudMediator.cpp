/*
 * Connects the in-game HUD to the game: Show fills the view from the level view and the model,
 * then subscribes to the buttons and to the game manager's events, and Hide takes those
 * subscriptions back. In between, a level change refreshes the progress limit and an elevator
 * purchase decides again whether the hotels button shows. The injected fields must be set before
 * Show, which uses them unchecked.
 */
#include "ui/panels/GamePlayHudMediator.h"

#include "config/EntityType.h"
#include "config/GameModel.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/ui/Button.h"
#include "game/GameConstants.h"
#include "game/LevelView.h"
#include "level/world/GameManager.h"
#include "ui/HudManager.h"
#include "ui/panels/HotelsHudMediator.h"

namespace ui {

void GamePlayHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&GamePlayHudMediator::_levelView);
    fields.Private(&GamePlayHudMediator::_gameManager);
    fields.Private(&GamePlayHudMediator::_hudManager);
    Mediator<GamePlayHudView>::DeclareInjectedFields(fields);
}

// Static and fed by its arguments, so the rule can be evaluated without a view: the elevator's
// purchase is looked up under its generated id, and a debug build shows the button even when that
// lookup says no.
bool GamePlayHudMediator::IsHotelsButtonVisible(bool debugBuild, const config::GameModel& model) {
    const std::string elevator = config::GameModel::GenerateEntityID(
        kFirstHotel, config::EntityType::Elevator, kFirstHotelElevatorNumber);
    return model.LoadPlaceIsPurchased(elevator) || debugBuild;
}

void GamePlayHudMediator::Show() {
    GamePlayHudView& view = *View();
    const std::shared_ptr<config::GameModel>& model = _gameManager->Model;
    // Both limits go in before SetModel, which redraws at once and would otherwise draw with the
    // previous ones.
    view.MaxLevels = _levelView->MaxLevels();
    view.MaxProgress = _levelView->MaxProgress(model->LoadLvl());
    UpdateHotelsButton();
    view.SetModel(model);

    // Keeps the view whose buttons are subscribed below, so that Hide unsubscribes from that same
    // one whatever View() returns by then.
    _subscribedView = &view;
    if (view._hotelsButton != nullptr)
        view._hotelsButton->ON_CLICK.Add(this, &GamePlayHudMediator::OnHotelsButtonClick);
    if (view._playersButton != nullptr)
        view._playersButton->ON_CLICK.Add(this, &GamePlayHudMediator::OnPlayersButtonClick);
    if (view._settingsButton != nullptr)
        view._settingsButton->ON_CLICK.Add(this, &GamePlayHudMediator::OnSettingsButtonClick);
    if (view._shopButton != nullptr)
        view._shopButton->ON_CLICK.Add(this, &GamePlayHudMediator::OnShopButtonClick);
    _gameManager->LEVEL_CHANGED.Add(this, &GamePlayHudMediator::OnLevelChanged);
    _gameManager->ELEVATOR_PURCHASED.Add(this, &GamePlayHudMediator::OnElevatorPurchased);
}

void GamePlayHudMediator::Hide() {
    // The view stays bound to the model: it keeps showing the last values while hidden.
    if (GamePlayHudView* view = _subscribedView) {
        if (view->_hotelsButton != nullptr)
            view->_hotelsButton->ON_CLICK.Remove(this, &GamePlayHudMediator::OnHotelsButtonClick);
        if (view->_playersButton != nullptr)
            view->_playersButton->ON_CLICK.Remove(this, &GamePlayHudMediator::OnPlayersButtonClick);
        if (view->_settingsButton != nullptr)
            view->_settingsButton->ON_CLICK.Remove(this, &GamePlayHudMediator::OnSettingsButtonClick);
        if (view->_shopButton != nullptr)
            view->_shopButton->ON_CLICK.Remove(this, &GamePlayHudMediator::OnShopButtonClick);
        // Cleared so that a second Hide without a Show in between leaves the buttons alone.
        _subscribedView = nullptr;
    }
    // Stands outside the view's branch, so the manager's events are dropped even when no view was
    // subscribed.
    if (_gameManager != nullptr) {
        _gameManager->LEVEL_CHANGED.Remove(this, &GamePlayHudMediator::OnLevelChanged);
        _gameManager->ELEVATOR_PURCHASED.Remove(this, &GamePlayHudMediator::OnElevatorPurchased);
    }
}

void GamePlayHudMediator::OnHotelsButtonClick() {
    HotelsHudMediator::Open(*_hudManager);
}

// The characters, settings and shop panels open from these three buttons once the game has them;
// until then a tap only plays the button's press animation.
void GamePlayHudMediator::OnPlayersButtonClick() {}
void GamePlayHudMediator::OnSettingsButtonClick() {}
void GamePlayHudMediator::OnShopButtonClick() {}

// Uses the level the event carries, where Show reads it from the model.
void GamePlayHudMediator::OnLevelChanged(int lvl) {
    // No redraw here: the texts follow at the model's next change, which the level-up makes.
    if (GamePlayHudView* view = View()) view->MaxProgress = _levelView->MaxProgress(lvl);
}

void GamePlayHudMediator::OnElevatorPurchased() {
    UpdateHotelsButton();
}

void GamePlayHudMediator::UpdateHotelsButton() {
    GamePlayHudView* view = View();
    // The view is needed twice here: it holds the button, and its engine gives the platform device
    // that the debug check looks at.
    if (view == nullptr) return;
    const bool debugBuild = game::GameConstants::IsDebugBuild(view->GetEngine().GetPlatform().device);
    view->SetHotelsButtonVisible(IsHotelsButtonVisible(debugBuild, *_gameManager->Model));
}

}  // namespace ui
