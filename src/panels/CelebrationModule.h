#pragma once

#include <cstdint>
#include <memory>

#include "world/Module.h"

namespace core {
class Timer;
}
namespace engine {
struct Platform;
}
namespace game {
class LevelView;
}
namespace level {
class GameManager;
class RoomController;
}  // namespace level

namespace ui {

class HudManager;

// Counts the chain's figures as play goes (guests checked in, cash collected, time played, hotels
// finished) and celebrates when the last hotel reaches its last level.
class CelebrationModule : public game::Module {
public:
    static constexpr int kSecondsPerSave = 10;  // played time is saved this often, and on leaving
    // Seconds from the last level to the celebration: the level's own panel, raised by the same
    // change, opens first, and the celebration waits for it to close.
    static constexpr float kCelebrationDelay = 0.5f;

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

protected:
    void Exit() override;

private:
    bool IsLastHotel() const;
    void OnLevelChanged(int lvl);
    void OnGuestCheckedIn(level::RoomController* room);
    void OnCashCollected(std::int64_t amount);
    void OnOneSecondTick();
    void SaveSeconds();
    void Celebrate();
    bool AnotherPanelUp() const;
    void ShowWhenClear();

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::LevelView> _levelView;
    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<HudManager> _hudManager;
    int _unsavedSeconds = 0;
    bool _celebrationDue = false;    // waits for the panels of the moment (the level's reward) to close
    float _celebrationDueIn = 0.0f;  // seconds
};

}  // namespace ui
