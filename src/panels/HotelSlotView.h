#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/text/LocalText.h"
#include "hud/BaseHud.h"

namespace config {
struct HotelConfig;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {

// One hotel in the hotels panel: its icon and name, "you are here" on the current one, a travel
// button on the others that are open, and a locked look with its reason on the rest.
class HotelSlotView : public BaseHud {
public:
    // The hotel's scene index, raised when its travel button is tapped.
    engine::Event<int> ON_SLOT_CLICK;
    // The hotel's scene index, raised when its renovate button is tapped.
    engine::Event<int> ON_RENOVATE_CLICK;

    // lockReason is empty for a hotel open for travel.
    void Initialize(const config::HotelConfig& config, int currentHotelSceneIndex,
                    const engine::LocalText& lockReason);
    int SceneIndex() const { return _slotHotelSceneIndex; }
    bool IsCurrent() const;
    bool CanTravel() const;
    std::string LockReason() const;
    void OnButtonClick();
    // The hotel's stars (rich text, empty for none) and whether it is offered for renovation.
    void SetRenovation(const std::string& starsText, bool canRenovate);
    bool CanRenovate() const;
    std::string StarsText() const;
    void OnRenovateClick();

    // Set from content.
    engine::Image* _icon = nullptr;
    engine::Text* _labelText = nullptr;
    engine::Button* _button = nullptr;
    engine::GameObject* _youAreHereHolder = nullptr;
    engine::GameObject* _lockedHolder = nullptr;  // the locked look, with its reason
    engine::Text* _lockedText = nullptr;
    engine::Button* _renovateButton = nullptr;
    engine::Text* _starsText = nullptr;
    int _slotHotelSceneIndex = 0;

protected:
    void OnHudEnabled() override;
    void OnHudDisabled() override;

private:
    engine::Button* _subscribed = nullptr;  // the button whose listener is ours
    engine::Button* _subscribedRenovate = nullptr;
};

}  // namespace ui
