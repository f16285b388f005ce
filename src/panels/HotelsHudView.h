#pragma once

#include <string>

#include "hud/BaseHud.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace ui {

// The hotels panel: one slot per hotel under the container, and a close button.
class HotelsHudView : public BaseHud {
public:
    engine::Button* CloseButton() const { return _closeButton; }
    engine::RectTransform* Container() const { return _container; }
    const std::string& HotelSlotTemplate() const { return _hotelSlotTemplate; }

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::RectTransform* _container = nullptr;
    std::string _hotelSlotTemplate;  // resource path of one slot

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
