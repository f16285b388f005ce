#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdsManager.h"
#include "hud/Mediator.h"
#include "panels/ShopHudView.h"
#include "panels/ShopScenario.h"

namespace config {
class GameConfig;
class ShopProductWithScenarioConfig;
}  // namespace config
namespace core {
class Timer;
}
namespace engine {
struct Platform;
}
namespace level {
class GameManager;
}

namespace ui {

class HudManager;
class PurchaseHudMediator;
class ShopProductView;

// The shop panel: free products behind a rewarded advert, each on its cool-down ladder, and store
// products bought in the sandbox store. Made anew at every opening; what lasts is in the saved keys.
class ShopHudMediator : public Mediator<ShopHudView> {
public:
    static constexpr std::string_view _priceAdsFormat = "{0} {1}";
    static constexpr std::string_view _priceTimerFormat = "{0} {1}";
    static constexpr std::string_view _adsWord = "shop.free";  // keys of the string tables
    static constexpr std::string_view kProductNotInConfig = " product not added to the GameConfig";
    static constexpr std::string_view kPurchaseCancelled = "shop.purchase_cancelled";
    static constexpr std::string_view kNoAdvertWord = "shop.no_advert";

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    // The product views' taps.
    void OnProductForAdsClick(std::string productID);
    void OnProductIAPClick(std::string productID);
    // A rewarded advert for the product tapped last was watched to its end.
    void OnRewardedWatched();
    // Grants the product's reward.
    void OnProductPurchased(const std::string& productID);
    // Registers the store products again.
    void OnInitialized();
    void CloseBtnClick();

    const std::string& ProductID() const { return _productID; }
    // Seconds left of each product cooling down, by ID.
    std::map<std::string, float> Delays() const;

protected:
    void Show() override;

private:
    void UpdateNoAdsVisibility();
    void SetUpProductsForAds();
    void RegisterProductsIAP();
    void Register(ShopProductView& product);
    void CheckCooldown(ShopProductView& product);
    void UpdateProductDelay(ShopProductView& product, float delay);
    void OnTick();
    void OnAppFocus();
    void OnRewardEarned(ads::AdsManager::RewardType type);
    // Whether a rewarded advert can be shown now; a free product can be taken only then.
    static bool AdvertAvailable();
    // The free products not cooling down follow whether an advert can be shown.
    void UpdateAdvertAvailability();
    void ShowFree(ShopProductView& product);
    ShopScenario ScenarioOf(const ShopProductView& product) const;
    ShopProductView* Find(const std::string& productID) const;
    engine::CalendarTime Now() const;
    // The purchase overlay shown with the gameplay bar, which reports a store purchase; none outside play.
    std::shared_ptr<PurchaseHudMediator> PurchaseOverlay() const;

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<HudManager> _hudManager;

    std::string _productID;
    std::string _priceAds;
    std::string _noAdvert;  // in the language in use when the panel opened
    std::string _clockIcon;
    std::map<std::string, ShopProductView*> _productMap;
    std::map<ShopProductView*, float> _productDelayMap;  // seconds left of each product cooling down
    bool _advertAvailable = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);  // lets a sandbox purchase outlive the panel
};

}  // namespace ui
