/*
 * Runs the adverts as a loop of callbacks: once the network reports its start, an interstitial and
 * a rewarded advert are requested, each answer fills its slot, and closing an advert requests its
 * successor. Banners stand apart and load only when asked for. A rewarded advert's purpose travels
 * through the saved preferences: ShowRewardedAd writes it before showing, and GiveReward reads it
 * back, raises the event and deletes it. The callbacks capture this manager, and a std::exception
 * from a listener is caught so that the loop goes on.
 */
#include "ads/AdsManager.h"

#include <exception>

#include "config/GameModel.h"
#include "config/SaveKeys.h"
#include "core/Log.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextFormat.h"

namespace ads {
namespace {

constexpr double kInterstitialRandomChance = 0.7;

}  // namespace

// These texts are also what ShowRewardedAd saves as the pending reward, so changing one makes a
// value saved earlier unreadable to ParseRewardType.
std::string_view AdsManager::RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::BONUS_COIN:
            return "BONUS_COIN";
        case RewardType::CONTINUE_GAME:
            return "CONTINUE_GAME";
        case RewardType::EXTRA_LIFE:
            return "EXTRA_LIFE";
        case RewardType::SHOP_PRODUCT:
            return "SHOP_PRODUCT";
        case RewardType::WELCOME_BACK_DOUBLE:
            return "WELCOME_BACK_DOUBLE";
    }
    return "?";
}

// Compares against RewardTypeName, so the two directions cannot disagree. A new kind must join
// this list too, or its saved name reads back as nothing.
std::optional<AdsManager::RewardType> AdsManager::ParseRewardType(std::string_view name) {
    for (RewardType type : {RewardType::BONUS_COIN, RewardType::CONTINUE_GAME, RewardType::EXTRA_LIFE,
                            RewardType::SHOP_PRODUCT, RewardType::WELCOME_BACK_DOUBLE}) {
        if (RewardTypeName(type) == name) return type;
    }
    return std::nullopt;
}

void AdsManager::Awake() {
    if (_instance != nullptr && _instance != this) {
        // Set before Destroy, so that OnReleaseResources knows this copy never started the network
        // and has nothing to release.
        _duplicate = true;
        GetEngine().Destroy(GetGameObject());
        return;
    }
    // The boot scene stays loaded for the whole run, so the manager outlives every hotel scene.
    _instance = this;
    InitializeAds();
}

void AdsManager::OnReleaseResources() {
    if (_duplicate) return;
    // Destroy comes before the pointers are dropped because Banner(), Interstitial() and
    // Rewarded() hand out shared ownership: a reset alone would not end an advert that someone
    // else still holds.
    if (bannerView) bannerView->Destroy();
    if (interstitialAd) interstitialAd->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
    bannerView.reset();
    interstitialAd.reset();
    rewardedAd.reset();
    if (_instance == this) _instance = nullptr;
}

engine::TestAdNetwork& AdsManager::Network() const {
    return GetEngine().GetAds();
}

engine::PrefsStore& AdsManager::Prefs() const {
    return GetEngine().GetPlatform().prefs;
}

// Returns one of its arguments by reference, so callers must pass strings that outlive the use, as
// the id fields do. Every platform not named Android gets the iOS id.
const std::string& AdsManager::UnitId(const std::string& android, const std::string& ios) const {
    return GetEngine().GetPlatform().device.PlatformName() == "Android" ? android : ios;
}

void AdsManager::InitializeAds() {
    // The first loads sit in the callback, so this step requests no advert until the network has
    // reported its start.
    Network().Initialize([this] {
        _initialized = true;
        core::Log::Info(kLogStarted);
        LoadInterstitialAd();
        LoadRewardedAd();
    });
}

template <class... Args>
void AdsManager::RaiseSafely(const engine::Event<Args...>& event, Args... args) {
    try {
        event.Raise(args...);
    } catch (const std::exception& exception) {
        core::Log::Error(exception.what());
    }
}

bool AdsManager::IsNoAdsBought() const {
    // Read from the saved record at each call, into a throwaway model, so a purchase takes effect
    // as soon as it is saved. An empty record counts as not bought.
    const std::string text = Prefs().GetString(config::keys::kModel);
    if (text.empty()) return false;
    config::GameModel model(Prefs());
    try {
        model.ReadJsonText(text);
    } catch (const std::exception&) {
        return false;  // the game reports an unreadable record when it loads it
    }
    return model.IsNoAds;
}

void AdsManager::LoadBannerAd() {
    if (bannerView) bannerView->Destroy();
    bannerView = Network().CreateBanner(UnitId(androidBannerId, iosBannerId));
    // Both listeners are attached before LoadAd, so a result reported during that call is not
    // missed.
    bannerView->LOADED.Add([this] {
        core::Log::Info("Banner reklam yüklendi");
        isBannerLoaded = true;
    });
    bannerView->LOAD_FAILED.Add([this](const engine::AdError& error) {
        core::Log::Error("Banner reklam yüklenemedi: " + error.GetMessage());
        isBannerLoaded = false;
    });
    bannerView->LoadAd();
}

void AdsManager::ShowBannerAd() {
    if (IsNoAdsBought()) return;
    // A request made before the banner has loaded is dropped, not remembered; the caller has to
    // ask again.
    if (bannerView && isBannerLoaded) bannerView->Show();
}

void AdsManager::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}

void AdsManager::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Network().LoadInterstitial(
        UnitId(androidInterstitialId, iosInterstitialId),
        [this](std::shared_ptr<engine::InterstitialAd> ad, const engine::AdError* error) {
            // A non-null error marks failure. Nothing is stored and no retry follows here; the
            // next ShowInterstitialAd that finds no advert loads again.
            if (error != nullptr) {
                core::Log::Error("Geçiş reklamı yüklenemedi: " + error->GetMessage());
                isInterstitialLoaded = false;
                return;
            }
            interstitialAd = std::move(ad);
            isInterstitialLoaded = true;
            core::Log::Info("Geçiş reklamı yüklendi");
            interstitialAd->CLOSED.Add(this, &AdsManager::OnInterstitialClosed);
        });
}

void AdsManager::OnInterstitialClosed() {
    core::Log::Info("Geçiş reklamı kapandı");
    LoadInterstitialAd();
}

void AdsManager::ShowInterstitialAd() {
    if (IsNoAdsBought()) {
        core::Log::Info(kLogNoAdsSkipped);
        return;
    }
    if (interstitialAd && interstitialAd->CanShowAd()) {
        interstitialAd->Show();
        // With 256 times held, the oldest is dropped before the new one is added, so the list
        // stays at 256.
        if (_interstitialShownTimes.size() >= kShownTimesKept)
            _interstitialShownTimes.erase(_interstitialShownTimes.begin());
        _interstitialShownTimes.push_back(GetEngine().GetTime().TotalTime());
        return;
    }
    core::Log::Info("Geçiş reklamı hazır değil");
    LoadInterstitialAd();
}

void AdsManager::ShowInterstitialRandom() {
    if (GetEngine().GetRandom().Value() < kInterstitialRandomChance) ShowInterstitialAd();
}

void AdsManager::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    Network().LoadRewarded(UnitId(androidRewardedId, iosRewardedId),
                           [this](std::shared_ptr<engine::RewardedAd> ad, const engine::AdError* error) {
                               if (error != nullptr) {
                                   core::Log::Error("Ödüllü reklam yüklenemedi: " + error->GetMessage());
                                   isRewardedLoaded = false;
                                   return;
                               }
                               rewardedAd = std::move(ad);
                               isRewardedLoaded = true;
                               core::Log::Info("Ödüllü reklam yüklendi");
                               rewardedAd->CLOSED.Add(this, &AdsManager::OnRewardedAdClosed);
                               rewardedAd->OPENED.Add(this, &AdsManager::OnRewardedAdOpened);
                               rewardedAd->SHOW_FAILED.Add(this, &AdsManager::OnRewardedAdFailed);
                           });
}

void AdsManager::OnRewardedAdClosed() {
    core::Log::Info("Ödüllü reklam kapandı");
    // Listeners hear of the closing before the slot is emptied for the next load, so Rewarded()
    // still gives the closed advert while they run.
    RaiseSafely(OnRewardedClosed);
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdOpened() {
    RaiseSafely(OnRewardedOpened);
}

void AdsManager::OnRewardedAdFailed(const engine::AdError& error) {
    core::Log::Error("Ödüllü reklam gösterilemedi: " + error.GetMessage());
    RaiseSafely(OnRewardedFailed);
}

bool AdsManager::CanShowRewarded() const {
    return rewardedAd != nullptr && rewardedAd->CanShowAd() && Network().Showing() == nullptr;
}

void AdsManager::ShowRewardedAd(RewardType rewardType) {
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        core::Log::Info("Ödüllü reklam hazır değil");
        LoadRewardedAd();
        return;
    }
    const std::string name(RewardTypeName(rewardType));
    // Saved before the advert starts, because GiveReward takes the kind from the store and not
    // from its argument.
    Prefs().SetString(config::keys::kPendingRewardType, name);
    rewardedAd->Show([this, name](const engine::AdReward& reward) {
        std::string amount = std::to_string(reward.Amount);
        amount.erase(amount.find_last_not_of('0') + 1);
        if (!amount.empty() && amount.back() == '.') amount.pop_back();
        core::Log::Info("Ödül kazanıldı: " + reward.Type + " - " + amount);
        // Every advert watched to its end counts towards the characters' advert condition.
        config::GameModel(Prefs()).SaveWatchAdsTimes();
        // The amount passed on is the game's own BonusCoinAmount as it stands at this moment; the
        // network's reward amount goes only into the log.
        GiveReward(name, BonusCoinAmount);
    });
}

void AdsManager::GiveReward(const std::string& rewardType, int amount) {
    (void)rewardType;  // the saved pending type decides, so a reward is never paid twice
    const std::string pending = Prefs().GetString(config::keys::kPendingRewardType);
    const std::optional<RewardType> type = ParseRewardType(pending);
    // A saved text that names no kind parses to nothing and matches none of these. CONTINUE_GAME
    // and EXTRA_LIFE raise no event here either.
    if (type == RewardType::BONUS_COIN || type == RewardType::SHOP_PRODUCT ||
        type == RewardType::WELCOME_BACK_DOUBLE) {
        try {
            OnRewardEarned.Raise(*type);
        } catch (const std::exception& exception) {
            core::Log::Error(std::string("OnRewardEarned invoke hatası: ") + exception.what());
        }
        if (type == RewardType::BONUS_COIN)
            core::Log::Info(
                engine::FormatText("Bonus coin tetiklendi, miktar: {0}", {std::to_string(amount)}));
    }
    // Reached even when a listener threw a std::exception, since that was caught above: the
    // pending kind is used up, and a second call does not find it again.
    Prefs().DeleteKey(config::keys::kPendingRewardType);
    Prefs().Save();
}

}  // namespace ads
