#pragma once

#include <memory>

#include "engine/Event.h"
#include "hud/BaseHudWithModel.h"
#include "level/player/PlayerModel.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ui {

class ScrollView;

// One character in the characters panel's list: name, icon, a "selected" mark on the saved choice,
// and the character's attributes below. A tap names the character.
class PlayerSlotView : public BaseHudWithModel<level::PlayerModel>, public IHudTexts {
public:
    engine::Event<std::shared_ptr<level::PlayerModel>> ON_CLICK;

    ScrollView* AttributesScroll() const { return _attributesScroll; }
    bool SelectedShown() const;
    void OnButtonClick();

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Text* _labelText = nullptr;
    engine::Text* _selectedText = nullptr;  // its object shows on the saved choice only
    engine::Image* _icon = nullptr;
    engine::Button* _button = nullptr;
    ScrollView* _attributesScroll = nullptr;

protected:
    void OnModelChanged(level::PlayerModel& model) override;
    void OnHudEnabled() override;
    void OnHudDisabled() override;

private:
    engine::Button* _subscribed = nullptr;  // the button whose listener is ours
};

}  // namespace ui
