/*
 * Lists the shop's products and price labels in one fixed order, the advert products first and the
 * store products after them. Awake builds the label names once, and NamedTexts later walks the
 * same two lists and pairs names with labels by position, so the lists must keep their content and
 * order in between. While the HUD is enabled, the engine's focus event is passed on as the view's
 * own.
 */
#include "panels/ShopHudView.h"

#include "config/ShopProductConfig.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "panels/ShopProductView.h"

namespace ui {

void ShopHudView::Awake() {
    for (const auto* group : {&_productForAds, &_productsIAP}) {
        for (const ShopProductView* product : *group)
            _priceNames.push_back(product->Config().ID + "._priceText");
    }
}

void ShopHudView::OnHudEnabled() {
    _focusToken = GetEngine().APPLICATION_FOCUS.Add([this](bool focused) { OnApplicationFocus(focused); });
}

void ShopHudView::OnHudDisabled() {
    // The callback captures this view, so without the removal the engine would go on calling it
    // after the HUD is disabled.
    GetEngine().APPLICATION_FOCUS.Remove(_focusToken);
}

void ShopHudView::OnApplicationFocus(bool focused) {
    if (focused) ON_APPLICATION_FOCUS.Raise();
}

std::vector<IHudTexts::NamedText> ShopHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    size_t index = 0;
    for (const auto* group : {&_productForAds, &_productsIAP}) {
        for (const ShopProductView* product : *group) {
            // Before Awake the names are empty, and the size check then gives an empty result
            // instead of reading past the end.
            if (index < _priceNames.size() && product->PriceText() != nullptr)
                texts.emplace_back(_priceNames[index], product->PriceText());
            // Counts products without a price label too, so that later ones still meet their own
            // names: with labels on the first and third products, names 0 and 2 are used.
            ++index;
        }
    }
    return texts;
}

engine::Json ShopHudView::ProductsSnapshot() const {
    engine::Json products = engine::Json::array();
    for (const auto* group : {&_productForAds, &_productsIAP}) {
        for (const ShopProductView* product : *group) {
            engine::Json entry = {{"id", product->Config().ID},
                                  {"forAds", group == &_productForAds},
                                  {"shown", product->GetGameObject().ActiveSelf()},
                                  {"interactable", product->IsInteractable()}};
            // A label the card lacks leaves its key out of the entry, so a reader must not expect
            // title, amount or price to be there.
            if (product->_titleText != nullptr) entry["title"] = product->_titleText->GetText();
            if (product->_amountText != nullptr) entry["amount"] = product->_amountText->GetText();
            if (product->_priceText != nullptr) entry["price"] = product->_priceText->GetText();
            products.push_back(std::move(entry));
        }
    }
    return products;
}

}  // namespace ui
