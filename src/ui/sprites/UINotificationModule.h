#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/Module.h"
#include "ui/sprites/UINotificationModuleView.h"

namespace game {
class GameView;
}  // namespace game

namespace level {
class GameManager;
}

namespace ui {

class UINotificationView;

// Shows "Reach Level N To Unlock" above a place the player tries to use before the hotel reaches
// the level it needs; several notices may be up at once.
class UINotificationModule : public game::ViewModule<UINotificationModuleView> {
public:
    static constexpr const char* _areaUnlockMessage01 = "Reach Level";
    static constexpr const char* _areaUnlockMessage02 = "To Unlock";
    static constexpr float _areaLockedOffset = 1.5f;  // metres above the place the notice appears

    using ViewModule::ViewModule;

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;
    void Dispose() override;

    static std::string AreaUnlockMessage(int lvl);

    void OnAreaLockedNotification(glm::vec3 itemPosition, int lvl);
    void RemoveNotificationPopup(UINotificationView* view);

    // The notices on screen, oldest first.
    const std::vector<UINotificationView*>& Notifications() const { return _notifications; }

private:
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::vector<UINotificationView*> _notifications;
};

}  // namespace ui
