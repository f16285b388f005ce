/*
 * Runs the shop panel, where store purchases and watched adverts both end in Grant, which pays the
 * reward into the saved game. Show caches the price texts and the advert availability first,
 * because setting up the products reads them, and then subscribes. _productMap finds a product's
 * view by ID, while _productDelayMap holds the seconds left for products cooling down; a product
 * absent from it has no countdown running. Ticks lower those delays, and ShopScenario recalculates
 * them from the calendar when the application's focus changes.
 */
#include "panels/ShopHudMediator.h"

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/ShopProductConfig.h"
#include "core/Log.h"
#include "core/MathUtil.h"
#include "core/Timer.h"
#include "engine/CalendarClock.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/ads/TestStore.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/PurchaseHudMediator.h"
#include "panels/ShopProductView.h"
#include "world/GameConstants.h"

namespace ui {
namespace {

// A product's reward, paid into the saved game; an advert product's cash as the hotel scales it.
void Grant(const config::ShopProductConfig& product, config::GameModel& model,
           const config::GameConfig& config) {
    switch (product.Reward) {
        case config::ShopProductReward::Cash: {
            // The amount exists only in the derived config. A cash product of the plain type
            // returns here, before anything is saved or marked as changed.
            const auto* withAmount = dynamic_cast<const config::ShopProductWithScenarioConfig*>(&product);
            if (withAmount == nullptr) {
                core::Log::Warning("Product " + product.ID + " grants cash but has no amount");
                return;
            }
            // SetUpProductsForAds uses the same scaling for the amount it displays. The payout
            // follows the hotel at the time of the grant, not at the time the panel opened.
            model.Earn(config.ScaledAdvertCash(withAmount->Amount, model.Hotel));
            break;
        }
        case config::ShopProductReward::NoAds:
            model.IsNoAds = true;
            break;
    }
    model.Save();
    model.SetChanged();
}

}  // namespace

void ShopHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&ShopHudMediator::_gameManager);
    fields.Private(&ShopHudMediator::_config);
    fields.Private(&ShopHudMediator::_timer);
    fields.Private(&ShopHudMediator::_platform);
    fields.Private(&ShopHudMediator::_hudManager);
    Mediator<ShopHudView>::DeclareInjectedFields(fields);
}

engine::CalendarTime ShopHudMediator::Now() const {
    return _platform->calendar.Now();
}

void ShopHudMediator::Show() {
    const engine::Localization& texts = View()->GetEngine().GetLocalization();
    _priceAds = engine::FormatText(_priceAdsFormat,
                                   {std::string(game::GameConstants::AdsIcon), texts.Text(_adsWord)});
    _noAdvert = texts.Text(kNoAdvertWord);
    _clockIcon = std::string(game::GameConstants::ClockIcon);
    // The baseline for UpdateAdvertAvailability, which redraws products only when a later reading
    // differs from it.
    _advertAvailable = AdvertAvailable();
    UpdateNoAdsVisibility();
    SetUpProductsForAds();
    RegisterProductsIAP();

    ShopHudView& view = *View();
    for (ShopProductView* product : view.ProductsIAP())
        _subscriptions.Add(product->ON_CLICK, this, &ShopHudMediator::OnProductIAPClick);
    for (ShopProductView* product : view.ProductForAds())
        _subscriptions.Add(product->ON_CLICK, this, &ShopHudMediator::OnProductForAdsClick);
    if (view.CloseBtn() != nullptr)
        _subscriptions.Add(view.CloseBtn()->ON_CLICK, this, &ShopHudMediator::CloseBtnClick);
    _subscriptions.Add(view.ON_APPLICATION_FOCUS, this, &ShopHudMediator::OnAppFocus);
    _subscriptions.Add(_timer->TICK(), this, &ShopHudMediator::OnTick);
    // Which advert pays a shop product: the manager says when one was watched to its end.
    if (ads::AdsManager* manager = ads::AdsManager::Instance())
        _subscriptions.Add(manager->OnRewardEarned, this, &ShopHudMediator::OnRewardEarned);
}

// Hides no-adverts products once the player owns that reward; it does not show them again.
void ShopHudMediator::UpdateNoAdsVisibility() {
    if (View() == nullptr || !_gameManager->Model->IsNoAds) return;
    for (ShopProductView* product : View()->ProductsIAP()) {
        if (product->Config().Reward == config::ShopProductReward::NoAds)
            product->GetGameObject().SetActive(false);
    }
}

void ShopHudMediator::SetUpProductsForAds() {
    for (ShopProductView* product : View()->ProductForAds()) {
        const auto* withScenario =
            dynamic_cast<const config::ShopProductWithScenarioConfig*>(&product->Config());
        // A product without a scenario config is displayed with an amount of 0.
        const int amount = withScenario == nullptr
                               ? 0
                               : _config->ScaledAdvertCash(withScenario->Amount, _gameManager->Model->Hotel);
        product->Initialize(_advertAvailable ? _priceAds : _noAdvert, amount);
        Register(*product);
        // Comes after Initialize because it may replace the advert price just set with a
        // countdown.
        CheckCooldown(*product);
    }
}

void ShopHudMediator::RegisterProductsIAP() {
    for (ShopProductView* product : View()->ProductsIAP()) {
        if (!_config->ShopProductIAPMap.contains(product->Config().ID)) {
            core::Log::Warning(product->Config().Title + std::string(kProductNotInConfig));
            return;
        }
        Register(*product);
        product->ShowStorePrice();
    }
}

// Repeats the registration done in Show. Products already in the map keep their entries, so for
// them only the store price is renewed.
void ShopHudMediator::OnInitialized() {
    RegisterProductsIAP();
}

void ShopHudMediator::Register(ShopProductView& product) {
    // The first view registered for an ID stays: a second one with the same ID is ignored, and
    // Find returns the first.
    _productMap.try_emplace(product.Config().ID, &product);
}

// Builds a new scenario on each call from the config and the preferences. Progress therefore has
// to live in the preferences under the product's ID, which is why OnRewardedWatched can advance a
// temporary and CheckCooldown then sees the result.
ShopScenario ShopHudMediator::ScenarioOf(const ShopProductView& product) const {
    ShopScenario::Rules rules;
    rules.AllScenariosDurationHrs = _config->AllScenariosDurationHrs;
    rules.NoScenarioDurationMinutes = _config->NoScenarioDurationMinutes;
    if (const auto* ladder = dynamic_cast<const config::ShopProductWithScenarioConfig*>(&product.Config())) {
        const bool debugBuild = game::GameConstants::IsDebugBuild(_platform->device);
        rules.Cooldowns = ShopScenario::CooldownsFor(*ladder, debugBuild);
    }
    return ShopScenario(_platform->prefs, product.Config().ID, std::move(rules));
}

void ShopHudMediator::CheckCooldown(ShopProductView& product) {
    const auto delay = static_cast<float>(ScenarioOf(product).SecondsLeft(Now()));
    // With 90 seconds left the product enters the delay map, shows the countdown and is locked.
    // With 0 it keeps its price label and is locked only if no advert is available.
    if (delay > 0) {
        UpdateProductDelay(product, delay);
        product.SetInteractable(false);
    } else {
        product.SetInteractable(_advertAvailable);
    }
}

bool ShopHudMediator::AdvertAvailable() {
    const ads::AdsManager* manager = ads::AdsManager::Instance();
    // Having no ads manager counts the same as having no advert ready.
    return manager != nullptr && manager->CanShowRewarded();
}

void ShopHudMediator::ShowFree(ShopProductView& product) {
    product.SetInteractable(_advertAvailable);
    SetLabel(product.PriceText(), _advertAvailable ? _priceAds : _noAdvert);
}

void ShopHudMediator::UpdateAdvertAvailability() {
    const bool available = AdvertAvailable();
    if (available == _advertAvailable) return;
    // Must be stored before the loop, since ShowFree reads it for both the label and the lock.
    // Products still cooling down are passed over and pick up the current value when their delay
    // ends.
    _advertAvailable = available;
    for (ShopProductView* product : View()->ProductForAds())
        if (!_productDelayMap.contains(product)) ShowFree(*product);
}

void ShopHudMediator::UpdateProductDelay(ShopProductView& product, float delay) {
    _productDelayMap[&product] = delay;
    std::string label = engine::FormatText(_priceTimerFormat, {_clockIcon, core::MathUtil::TimeToHMS(delay)});
    // With 0.4 seconds left and a step of 0.5 the delay becomes -0.1: the entry just written is
    // removed and the product is offered again.
    if (delay <= 0) {
        _productDelayMap.erase(&product);
        ShowFree(product);
        return;
    }
    SetLabel(product.PriceText(), std::move(label));
}

void ShopHudMediator::OnTick() {
    // The cool-downs are of the calendar, which runs on while an advert pauses the game.
    const float step = _platform->engine.GetTime().UnscaledDeltaTime();
    // Iterates over a copy because UpdateProductDelay erases finished entries, which would
    // invalidate the iterator of a loop over the map itself.
    const auto snapshot = _productDelayMap;
    for (const auto& [product, delay] : snapshot) UpdateProductDelay(*product, delay - step);
    UpdateAdvertAvailability();
}

void ShopHudMediator::OnAppFocus() {
    const auto snapshot = _productDelayMap;
    const engine::CalendarTime now = Now();
    // Replaces the counted-down value with the calendar's. A product showing 600 seconds when
    // ticks stopped is released if ten minutes have passed since. One reading of the time serves
    // every product, so their countdowns agree.
    for (const auto& [product, delay] : snapshot)
        UpdateProductDelay(*product, static_cast<float>(ScenarioOf(*product).SecondsLeft(now)));
}

ShopProductView* ShopHudMediator::Find(const std::string& productID) const {
    const auto found = _productMap.find(productID);
    return found == _productMap.end() ? nullptr : found->second;
}

void ShopHudMediator::OnProductForAdsClick(std::string productID) {
    // The reward event carries only a type, so the product being paid for is remembered here,
    // before the advert is requested.
    _productID = std::move(productID);
    ads::AdsManager* manager = ads::AdsManager::Instance();
    if (manager == nullptr) {
        core::Log::Warning("No ads manager: the shop cannot offer " + _productID);
        return;
    }
    manager->ShowRewardedAd(ads::AdsManager::RewardType::SHOP_PRODUCT);
}

void ShopHudMediator::OnRewardEarned(ads::AdsManager::RewardType type) {
    // Rewards for other placements are ignored, and so is a shop reward when no product was
    // tapped.
    if (type == ads::AdsManager::RewardType::SHOP_PRODUCT && !_productID.empty()) OnRewardedWatched();
}

void ShopHudMediator::OnRewardedWatched() {
    ShopProductView* product = Find(_productID);
    if (product == nullptr) return;
    OnProductPurchased(_productID);
    // Advance must come before CheckCooldown, which reads the new cool-down from the preferences
    // and locks the product. An ID with no view has already returned, neither paid nor advanced.
    ScenarioOf(*product).Advance(Now());
    CheckCooldown(*product);
}

void ShopHudMediator::OnProductIAPClick(std::string productID) {
    ShopProductView* product = Find(productID);
    if (product == nullptr) return;
    const std::string price =
        product->PriceText() != nullptr ? product->PriceText()->GetText() : std::string();
    // The purchase may end after the panel has closed: the reward is paid all the same.
    std::weak_ptr<int> alive = _alive;
    // These shared copies keep the config and the model alive for the callback. The callback also
    // captures this, but uses it only while alive has not expired.
    std::shared_ptr<config::ShopProductConfig> config = product->_config;
    std::shared_ptr<config::GameModel> model = _gameManager->Model;
    std::shared_ptr<config::GameConfig> gameConfig = _config;
    std::weak_ptr<PurchaseHudMediator> overlay = PurchaseOverlay();
    // Looked up now so that the callback can report a failure without reaching through the
    // mediator.
    const std::string cancelled = _platform->engine.GetLocalization().Text(kPurchaseCancelled);
    const bool opened = _platform->engine.GetStore().Purchase(productID, product->Config().Title, price,
                                                              [=, this](bool bought) {
                                                                  // An overlay that has gone by then only loses the
                                                                  // message; the reward below does not depend on it.
                                                                  if (auto shown = overlay.lock()) {
                                                                      if (bought) {
                                                                          shown->OnPurchaseProcessComplete();
                                                                      } else {
                                                                          shown->OnPurchaseFailed(cancelled);
                                                                      }
                                                                  }
                                                                  if (!bought) return;
                                                                  if (!alive.expired()) {
                                                                      // While the mediator lives, this route also hides
                                                                      // the no-adverts products. Otherwise Grant pays
                                                                      // directly and there is no panel to update.
                                                                      OnProductPurchased(productID);
                                                                  } else {
                                                                      Grant(*config, *model, *gameConfig);
                                                                  }
                                                              });
    if (opened) {
        // A purchase that did not open leaves the overlay as it was.
        if (auto shown = overlay.lock()) shown->OnPurchaseClicked();
    }
}

// Returns the first purchase overlay among the additional panels. Without one the caller's weak
// pointer is empty, and the purchase goes ahead with no messages.
std::shared_ptr<PurchaseHudMediator> ShopHudMediator::PurchaseOverlay() const {
    for (const auto& mediator : _hudManager->AdditionalHuds()) {
        if (auto overlay = std::dynamic_pointer_cast<PurchaseHudMediator>(mediator)) return overlay;
    }
    return nullptr;
}

void ShopHudMediator::OnProductPurchased(const std::string& productID) {
    ShopProductView* product = Find(productID);
    if (product == nullptr) return;
    Grant(product->Config(), *_gameManager->Model, *_config);
    // Grant has to run first: UpdateNoAdsVisibility reads the flag that Grant sets in the model.
    if (product->Config().Reward == config::ShopProductReward::NoAds) UpdateNoAdsVisibility();
}

void ShopHudMediator::CloseBtnClick() {
    InternalHide();
}

// Lists only products still cooling down, keyed by ID instead of by view; two views sharing an ID
// would merge into one entry.
std::map<std::string, float> ShopHudMediator::Delays() const {
    std::map<std::string, float> delays;
    for (const auto& [product, delay] : _productDelayMap) delays[product->Config().ID] = delay;
    return delays;
}

}  // namespace ui
