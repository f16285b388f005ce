#pragma once

#include "core/BehaviourComponent.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace ads {

class AdsManager;

// Sits on a button that offers an advert for the bonus: a tap shows a rewarded advert (or starts
// loading one), and the button's target stays hidden while the advert is under way.
class RewardAds : public core::BehaviourComponent {
public:
    engine::GameObject* targetToDisable = nullptr;  // optional: hidden while an advert runs

    // Bound to the button's click.
    void isClickRewardAds();
    void ReEnable();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The manager this button listens to, so it lets go of that one even if another came since.
    AdsManager* _subscribed = nullptr;
    engine::Button* _button = nullptr;
};

}  // namespace ads
