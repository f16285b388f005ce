/*
 * Takes a notice from the view's pool for each locked-area event, and returns it to the pool when
 * the notice raises ON_REMOVE. _notifications lists those handed out and not yet returned, which
 * lets Dispose stop them all.
 */
#include "ui/sprites/UINotificationModule.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/GameView.h"
#include "level/world/GameManager.h"
#include "ui/ComponentPoolFactory.h"
#include "ui/sprites/ScreenPoint.h"
#include "ui/sprites/UINotificationView.h"

namespace ui {

void UINotificationModule::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&UINotificationModule::_gameManager);
    fields.Private(&UINotificationModule::_gameView);
    game::ViewModule<UINotificationModuleView>::DeclareInjectedFields(fields);
}

void UINotificationModule::Initialize() {
    _gameManager->ON_NOTIFICATION_NEED_LVL.Add(this, &UINotificationModule::OnAreaLockedNotification);
}

void UINotificationModule::Dispose() {
    _gameManager->ON_NOTIFICATION_NEED_LVL.Remove(this, &UINotificationModule::OnAreaLockedNotification);
    for (UINotificationView* notification : _notifications) {
        // Unsubscribed before Stop: a removal raised from there would erase from the vector this
        // loop is walking.
        notification->ON_REMOVE.Remove(this, &UINotificationModule::RemoveNotificationPopup);
        notification->Stop();
    }
    _notifications.clear();
    if (_view->UINotification != nullptr) _view->UINotification->ReleaseAllInstances();
}

std::string UINotificationModule::AreaUnlockMessage(int lvl) {
    // The first part becomes a std::string because plain character pointers cannot be joined with
    // +; level 5 gives "Reach Level 5 To Unlock".
    return std::string(_areaUnlockMessage01) + " " + std::to_string(lvl) + " " + _areaUnlockMessage02;
}

void UINotificationModule::OnAreaLockedNotification(glm::vec3 itemPosition, int lvl) {
    if (_view->UINotification == nullptr) return;
    // The offset is added in world space before projecting: a place at (2, 0, 3) has its notice
    // projected from (2, 1.5, 3).
    const glm::vec3 screen = WorldToScreen(_gameView.get(), _view->GetEngine(),
                                           itemPosition + glm::vec3(0.0f, _areaLockedOffset, 0.0f));
    UINotificationView* notification = _view->UINotification->Get<UINotificationView>();
    if (notification == nullptr) return;  // the pool has said why
    notification->Initialize(screen, AreaUnlockMessage(lvl), lvl);
    notification->ON_REMOVE.Add(this, &UINotificationModule::RemoveNotificationPopup);
    _notifications.push_back(notification);
}

void UINotificationModule::RemoveNotificationPopup(UINotificationView* view) {
    // Pairs with the Add made for each notice taken, so a reused one does not call this handler
    // twice.
    view->ON_REMOVE.Remove(this, &UINotificationModule::RemoveNotificationPopup);
    // std::remove keeps the order of the remaining notices, so the list stays oldest first.
    _notifications.erase(std::remove(_notifications.begin(), _notifications.end(), view),
                         _notifications.end());
    _view->UINotification->Release(view);
}

}  // namespace ui
