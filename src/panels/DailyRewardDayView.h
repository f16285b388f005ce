#pragma once

#include <cstdint>
#include <string>

#include "core/BehaviourComponent.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {

// One day of the reward calendar: its number, its cash, and whether it is today or already taken.
class DailyRewardDayView : public core::BehaviourComponent {
public:
    enum class Look { Past, Today, Claimed, Coming };

    void Show(int day, const std::string& reward, Look look);
    Look CurrentLook() const { return _look; }

    // Set from content.
    engine::Text* _dayText = nullptr;
    engine::Text* _rewardText = nullptr;
    engine::Image* _background = nullptr;
    engine::GameObject* _claimedMark = nullptr;  // a tick over a day already taken

private:
    Look _look = Look::Coming;
};

}  // namespace ui
