/*
 * Hides its target when the button is clicked and shows it again once the advert is over. The
 * click and the manager's closed and failed events are hooked up in OnEnable and let go in
 * OnDisable, so a disabled component no longer reacts to them.
 */
#include "ads/RewardAds.h"

#include "ads/AdsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace ads {

void RewardAds::OnEnable() {
    if ((_button = GetGameObject().GetComponent<engine::Button>()) != nullptr)
        _button->ON_CLICK.Add(this, &RewardAds::isClickRewardAds);
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->OnRewardedClosed.Add(this, &RewardAds::ReEnable);
        manager->OnRewardedFailed.Add(this, &RewardAds::ReEnable);
        _subscribed = manager;
    }
}

void RewardAds::OnDisable() {
    if (_button != nullptr) _button->ON_CLICK.Remove(this, &RewardAds::isClickRewardAds);
    _button = nullptr;
    // A manager already gone has dropped its listeners with it.
    if (_subscribed != nullptr && _subscribed == AdsManager::Instance()) {
        _subscribed->OnRewardedClosed.Remove(this, &RewardAds::ReEnable);
        _subscribed->OnRewardedFailed.Remove(this, &RewardAds::ReEnable);
    }
    _subscribed = nullptr;
}

void RewardAds::isClickRewardAds() {
    // Hidden before the advert is asked for, so a failure reported during that call can still
    // bring the target back; hiding it afterwards would undo the ReEnable.
    if (targetToDisable != nullptr) targetToDisable->SetActive(false);
    AdsManager* manager = AdsManager::Instance();
    if (manager != nullptr && manager->IsRewardedReady()) {
        manager->ShowRewardedAd(AdsManager::RewardType::BONUS_COIN);
        return;
    }
    ReEnable();
    if (manager != nullptr) manager->LoadRewardedAd();
}

void RewardAds::ReEnable() {
    if (targetToDisable != nullptr) targetToDisable->SetActive(true);
}

}  // namespace ads
