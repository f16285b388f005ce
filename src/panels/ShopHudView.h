#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Json.h"
#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
}

namespace ui {

class ShopProductView;

// The shop: products offered for adverts (on cool-downs) and store products, and a close button.
class ShopHudView : public BaseHud, public IHudTexts {
public:
    engine::Button* CloseBtn() const { return _closeBtn; }
    const std::vector<ShopProductView*>& ProductsIAP() const { return _productsIAP; }
    const std::vector<ShopProductView*>& ProductForAds() const { return _productForAds; }

    // Raised when the game comes back to the front while the shop is open.
    engine::Event<> ON_APPLICATION_FOCUS;

    // Each product's price label, as "<ID>._priceText".
    std::vector<NamedText> NamedTexts() const override;
    // Every product as the player sees it: id, title, price label, amount, shown, interactable.
    engine::Json ProductsSnapshot() const;

    // Set from content.
    engine::Button* _closeBtn = nullptr;
    std::vector<ShopProductView*> _productsIAP;
    std::vector<ShopProductView*> _productForAds;

protected:
    void Awake() override;
    void OnHudEnabled() override;
    void OnHudDisabled() override;

private:
    void OnApplicationFocus(bool focused);

    std::vector<std::string> _priceNames;  // the names NamedTexts hands out
    engine::Event<bool>::Token _focusToken = 0;
};

}  // namespace ui
