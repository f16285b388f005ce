#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BehaviourComponent.h"
#include "engine/Event.h"

namespace engine {
class BannerView;
struct AdError;
class InterstitialAd;
class PrefsStore;
class RewardedAd;
class TestAdNetwork;
}  // namespace engine

namespace ads {

// The game's one contact with the advert network: starts it, keeps one interstitial and one
// rewarded advert loaded, shows them on request, loads the next after use, and turns a watched
// rewarded advert into a reward event. One lives for the whole run, on the boot scene; a second
// copy destroys itself. Its reports arrive on the main loop.
class AdsManager : public core::BehaviourComponent {
public:
    enum class RewardType {
        BONUS_COIN = 0,
        CONTINUE_GAME = 1,
        EXTRA_LIFE = 2,
        SHOP_PRODUCT = 3,         // a free product of the shop; the shop grants its own reward
        WELCOME_BACK_DOUBLE = 4,  // doubles the earnings while away; the welcome-back panel pays them
    };
    static std::string_view RewardTypeName(RewardType type);
    static std::optional<RewardType> ParseRewardType(std::string_view name);

    static constexpr int kRewardAmount = 1000;  // the bonus named in the log line until play says
    // The bonus the play pays for BONUS_COIN, named in the bonus log line; set by each hotel visit.
    int BonusCoinAmount = kRewardAmount;

    // The one live manager, or none.
    static AdsManager* Instance() { return _instance; }

    engine::Event<RewardType> OnRewardEarned;
    engine::Event<> OnRewardedOpened;
    engine::Event<> OnRewardedClosed;
    engine::Event<> OnRewardedFailed;

    // Advert unit identifiers of the test network, one per platform and format; the scene may set
    // others. The app identifiers are not read.
    std::string androidAppId = "hotel-test-app-android";
    std::string iosAppId = "hotel-test-app-ios";
    std::string androidBannerId = "hotel-test/android/banner";
    std::string iosBannerId = "hotel-test/ios/banner";
    std::string androidInterstitialId = "hotel-test/android/interstitial";
    std::string iosInterstitialId = "hotel-test/ios/interstitial";
    std::string androidRewardedId = "hotel-test/android/rewarded";
    std::string iosRewardedId = "hotel-test/ios/rewarded";

    bool IsBannerReady() const { return isBannerLoaded; }
    bool IsInterstitialReady() const { return isInterstitialLoaded; }
    bool IsRewardedReady() const { return isRewardedLoaded; }
    bool IsInitialized() const { return _initialized; }
    // A rewarded advert is held and can go on screen now: what a button offering one asks.
    bool CanShowRewarded() const;
    // Game time (seconds since start-up) of each interstitial put on screen this run, oldest
    // first; only the latest kShownTimesKept are kept.
    const std::vector<double>& InterstitialShownTimes() const { return _interstitialShownTimes; }
    static constexpr std::size_t kShownTimesKept = 256;

    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void ShowInterstitialRandom();
    void LoadRewardedAd();
    void ShowRewardedAd(RewardType rewardType);

    const std::shared_ptr<engine::BannerView>& Banner() const { return bannerView; }
    const std::shared_ptr<engine::InterstitialAd>& Interstitial() const { return interstitialAd; }
    const std::shared_ptr<engine::RewardedAd>& Rewarded() const { return rewardedAd; }

    static constexpr std::string_view kLogStarted = "Test ad network started";
    static constexpr std::string_view kLogNoAdsSkipped = "No-adverts bought: interstitial not shown";

protected:
    void Awake() override;
    void OnReleaseResources() override;

private:
    void InitializeAds();
    void GiveReward(const std::string& rewardType, int amount);
    void OnInterstitialClosed();
    void OnRewardedAdClosed();
    void OnRewardedAdOpened();
    void OnRewardedAdFailed(const engine::AdError& error);
    // Raises one of the manager's events; what a listener throws is logged and goes no further.
    template <class... Args>
    void RaiseSafely(const engine::Event<Args...>& event, Args... args);
    // The player bought the removal of adverts: no interstitial and no banner from then on.
    bool IsNoAdsBought() const;
    const std::string& UnitId(const std::string& android, const std::string& ios) const;
    engine::TestAdNetwork& Network() const;
    engine::PrefsStore& Prefs() const;

    static inline AdsManager* _instance = nullptr;

    std::shared_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    bool isBannerLoaded = false;
    bool isInterstitialLoaded = false;
    bool isRewardedLoaded = false;
    bool _initialized = false;
    std::vector<double> _interstitialShownTimes;
    bool _duplicate = false;  // a second copy, on its way out
};

}  // namespace ads
