#pragma once

#include <string>

#include "engine/Event.h"
#include "hud/BaseHud.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ui {

// One interior variant offered after a room upgrade: its icon, and a tap that names it.
class RoomSlotView : public BaseHud {
public:
    // The variant's index, raised when the slot is tapped.
    engine::Event<int> ON_SLOT_CLICK;

    void Initialize(const std::string& icon, int index);
    int Index() const { return _index; }
    void OnButtonClick();

    // Set from content.
    engine::Button* _button = nullptr;
    engine::Image* _icon = nullptr;
    int _index = 0;  // 0-based interior variant

protected:
    void OnHudEnabled() override;
    void OnHudDisabled() override;

private:
    engine::Button* _subscribed = nullptr;  // the button whose listener is ours
};

}  // namespace ui
