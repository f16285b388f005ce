/*
 * Turns two sources into floating notices: the game manager's event for a locked place, and a
 * check of the save store made once at start and then every second. Both take a notice from the
 * view's pool, start it, listen for its ON_REMOVE and keep it in one list. When a notice's drift
 * ends, its event leads back here, where it is dropped from the list and released to the pool.
 * Exit does the same for whatever is still on screen.
 */
#include "panels/sprites/UINotificationModule.h"

#include <algorithm>
#include "engine/text/Localization.h"

#include "config/GameModel.h"
#include "core/Log.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Screen.h"
#include "hud/ComponentPoolFactory.h"
#include "level/world/GameManager.h"
#include "panels/sprites/ScreenPoint.h"
#include "panels/sprites/UINotificationView.h"
#include "world/GameView.h"

namespace ui {

void UINotificationModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UINotificationModule::_gameManager);
    fields.Private(&UINotificationModule::_gameView);
    fields.Private(&UINotificationModule::_timer);
    game::ViewModule<UINotificationModuleView>::DeclareInjectedFields(fields);
}

void UINotificationModule::Initialize() {
    _subscriptions.Add(_gameManager->ON_NOTIFICATION_NEED_LVL, this,
                       &UINotificationModule::OnAreaLockedNotification);
    _subscriptions.Add(_timer->ONE_SECOND_TICK(), this, &UINotificationModule::CheckStorage);
    // The first tick is a second away, so a problem present at start is told now.
    CheckStorage();
}

void UINotificationModule::CheckStorage() {
    const engine::Localization& texts = _view->GetEngine().GetLocalization();
    // These are told as they are taken, outside the repeat countdown below.
    for (const engine::LocalText& notice : _gameManager->Model->Store().TakePlayerNotices())
        Tell(notice.In(texts));
    const std::string problem = _gameManager->Model->Store().StorageProblemNotice().In(texts);
    if (problem.empty()) {
        // Forgetting the text makes the same problem, if it returns, count as new and be told at
        // once.
        _storageProblem.clear();
        return;
    }
    // After a telling sets 30, the next 29 checks count down to 1 and return; the 30th reaches 0
    // and tells again. A different text skips the countdown altogether.
    if (problem == _storageProblem && --_storageNoticeIn > 0) return;
    _storageProblem = problem;
    _storageNoticeIn = kStorageNoticeSeconds;
    Tell(problem);
}

void UINotificationModule::Tell(const std::string& problem) {
    // Logged before the pool is looked at, so the message is recorded even when no notice can be
    // shown.
    core::Log::Warning("Told the player: " + problem);
    if (_view->UINotification == nullptr) return;
    UINotificationView* notification = _view->UINotification->Get<UINotificationView>();
    if (notification == nullptr) return;
    const engine::Screen& screen = _view->GetEngine().GetScreen();
    // The origin is at the bottom left: on a screen 1080 high the notice starts at about 778,
    // above the middle.
    notification->InitializeMessage(glm::vec3(screen.Width * 0.5f, screen.Height * 0.72f, 0.0f), problem);
    notification->ON_REMOVE.Add(this, &UINotificationModule::RemoveNotificationPopup);
    _notifications.push_back(notification);
}

void UINotificationModule::Exit() {
    for (UINotificationView* notification : _notifications) {
        // Unsubscribed before the pool takes the notice back, since a reused one gets a fresh
        // subscription.
        notification->ON_REMOVE.Remove(this, &UINotificationModule::RemoveNotificationPopup);
        notification->Stop();
    }
    _notifications.clear();
    if (_view->UINotification != nullptr) _view->UINotification->ReleaseAllInstances();
}

std::string UINotificationModule::AreaUnlockMessage(const engine::Localization& texts, int lvl) {
    return texts.Text(_areaUnlockMessage, {std::to_string(lvl)});
}

void UINotificationModule::OnAreaLockedNotification(glm::vec3 itemPosition, int lvl) {
    if (_view->UINotification == nullptr) return;
    // The offset is added in world space, before projection, so its size in pixels depends on the
    // camera.
    const glm::vec3 screen = WorldToScreen(_gameView.get(), _view->GetEngine(),
                                           itemPosition + glm::vec3(0.0f, _areaLockedOffset, 0.0f));
    UINotificationView* notification = _view->UINotification->Get<UINotificationView>();
    if (notification == nullptr) return;  // the pool has said why
    notification->Initialize(screen, AreaUnlockMessage(_view->GetEngine().GetLocalization(), lvl), lvl);
    notification->ON_REMOVE.Add(this, &UINotificationModule::RemoveNotificationPopup);
    _notifications.push_back(notification);
}

void UINotificationModule::RemoveNotificationPopup(UINotificationView* view) {
    // Each showing adds this handler again, so it must come off before release or a reused notice
    // would carry it twice.
    view->ON_REMOVE.Remove(this, &UINotificationModule::RemoveNotificationPopup);
    _notifications.erase(std::remove(_notifications.begin(), _notifications.end(), view),
                         _notifications.end());
    _view->UINotification->Release(view);
}

}  // namespace ui
