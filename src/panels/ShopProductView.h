#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/Event.h"
#include "hud/BaseHud.h"

namespace config {
class ShopProductConfig;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {

// One product card of the shop: title, amount, price or countdown, and a greyed look while it
// cannot be taken. A tap raises ON_CLICK with the product's ID.
class ShopProductView : public BaseHud {
public:
    static constexpr std::string_view _cashPattern = "{0} {1}";

    engine::Event<std::string> ON_CLICK;

    const config::ShopProductConfig& Config() const { return *_config; }
    engine::Text* PriceText() const { return _priceText; }

    // Title from the configuration, the price label, and for a cash reward the green amount
    // (`cashAmount`: what the product pays where the player is).
    void Initialize(const std::string& price, int cashAmount);
    // A store product's price from its configuration, written the language's way ("$2.99", "2,99 $").
    void ShowStorePrice();
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    // Set from content.
    std::shared_ptr<config::ShopProductConfig> _config;
    engine::Button* _button = nullptr;
    engine::Text* _titleText = nullptr;
    engine::Text* _amountText = nullptr;
    engine::Text* _priceText = nullptr;
    engine::Image* _imageRim = nullptr;
    engine::Image* _imageBG = nullptr;
    engine::GameObject* _imageFade = nullptr;
    glm::vec4 _inactiveColor{0.6f, 0.6f, 0.6f, 1.0f};
    glm::vec4 _inactiveColorRim{0.45f, 0.45f, 0.45f, 1.0f};

protected:
    void Awake() override;
    void OnHudEnabled() override;
    void OnHudDisabled() override;

private:
    void OnButtonClick();

    glm::vec4 _imageRimActiveColor{1.0f};  // as placed in the scene
    glm::vec4 _imageBGActiveColor{1.0f};
};

}  // namespace ui
