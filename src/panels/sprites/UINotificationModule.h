#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "panels/sprites/UINotificationModuleView.h"
#include "world/Module.h"

namespace game {
class GameView;
}  // namespace game

namespace level {
class GameManager;
}

namespace engine {
class Localization;
}
namespace core {
class Timer;
}

namespace ui {

class UINotificationView;

// Shows "Reach Level N To Unlock" above a place the player tries to use before the hotel reaches
// the level it needs; several notices may be up at once. While the save cannot be written (its file
// cannot be opened, the disk is full) it says so near the top of the screen, when the problem
// starts and again every kStorageNoticeSeconds while it lasts.
class UINotificationModule : public game::ViewModule<UINotificationModuleView> {
public:
    static constexpr const char* _areaUnlockMessage = "notice.reach_level";  // a key of the string tables
    static constexpr float _areaLockedOffset = 1.5f;  // metres above the place the notice appears
    static constexpr int kStorageNoticeSeconds = 30;

    using ViewModule::ViewModule;

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;
    void Exit() override;

    static std::string AreaUnlockMessage(const engine::Localization& texts, int lvl);

    void OnAreaLockedNotification(glm::vec3 itemPosition, int lvl);
    void RemoveNotificationPopup(UINotificationView* view);
    // Once a second: tells the player about a save that cannot be written.
    void CheckStorage();
    // Shows a sentence about the player's save in the middle of the screen.
    void Tell(const std::string& problem);

    // The notices on screen, oldest first.
    const std::vector<UINotificationView*>& Notifications() const { return _notifications; }

private:
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<core::Timer> _timer;
    std::vector<UINotificationView*> _notifications;
    std::string _storageProblem;  // the last one told
    int _storageNoticeIn = 0;     // seconds until it is told again
};

}  // namespace ui
