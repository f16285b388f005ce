/*
 * Fills in one product card and switches it between its normal and its greyed look. Awake keeps
 * the colours set in the scene, Initialize writes the texts, and SetInteractable then moves
 * between the kept colours and the inactive ones. Taps are forwarded only while the HUD is
 * enabled, with the product's ID as the payload.
 */
#include "panels/ShopProductView.h"

#include "config/ShopProductConfig.h"
#include "core/ColorUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/HudTexts.h"
#include "world/GameConstants.h"

namespace ui {

void ShopProductView::Awake() {
    // The colours must be read before SetInteractable first overwrites them, or the grey would be
    // kept as the normal colour.
    if (_imageRim != nullptr) _imageRimActiveColor = _imageRim->Color;
    if (_imageBG != nullptr) _imageBGActiveColor = _imageBG->Color;
}

void ShopProductView::OnHudEnabled() {
    if (_button != nullptr) _button->ON_CLICK.Add(this, &ShopProductView::OnButtonClick);
}

void ShopProductView::OnHudDisabled() {
    if (_button != nullptr) _button->ON_CLICK.Remove(this, &ShopProductView::OnButtonClick);
}

void ShopProductView::OnButtonClick() {
    // A card without a configuration has no ID to send, so its tap raises nothing.
    if (_config) ON_CLICK.Raise(_config->ID);
}

void ShopProductView::Initialize(const std::string& price, int cashAmount) {
    if (_titleText != nullptr) _titleText->SetKey(_config->Title);
    SetLabel(_priceText, price);
    const auto* withScenario = dynamic_cast<const config::ShopProductWithScenarioConfig*>(_config.get());
    // For any other reward or kind of configuration the amount label is left as it is.
    if (_config->Reward == config::ShopProductReward::Cash && withScenario != nullptr) {
        const int amount = cashAmount;
        SetLabel(_amountText,
                 core::ColorUtil::ColorString(
                     engine::FormatText(_cashPattern,
                                        {std::string(game::GameConstants::CashIcon), std::to_string(amount)}),
                     glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)));
    }
}

void ShopProductView::ShowStorePrice() {
    // A price of zero or less leaves the label's present text in place.
    if (_priceText == nullptr || _config == nullptr || _config->PriceCents <= 0) return;
    // Cents below ten need a leading zero: 299 gives "2" and "99", while 205 gives "2" and "05"
    // rather than "5".
    const int cents = _config->PriceCents % 100;
    _priceText->SetKey("price.format", {std::to_string(_config->PriceCents / 100),
                                        (cents < 10 ? "0" : "") + std::to_string(cents), _config->Currency});
}

void ShopProductView::SetInteractable(bool interactable) {
    if (_button != nullptr) _button->Interactable = interactable;
    if (_imageRim != nullptr) _imageRim->Color = interactable ? _imageRimActiveColor : _inactiveColorRim;
    if (_imageBG != nullptr) _imageBG->Color = interactable ? _imageBGActiveColor : _inactiveColor;
    if (_imageFade != nullptr) _imageFade->SetActive(interactable);
}

bool ShopProductView::IsInteractable() const {
    // A card without a button counts as interactable.
    return _button == nullptr || _button->Interactable;
}

}  // namespace ui
