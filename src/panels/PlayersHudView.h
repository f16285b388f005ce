#pragma once

#include "hud/BaseHudWithModel.h"
#include "level/player/PlayerModel.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace ui {

class ScrollView;

// The characters panel: the previewed character drawn by the preview camera into the raw image,
// the list of characters, the unlock message of a locked one, and the select and close buttons.
// It is bound to the character being previewed.
class PlayersHudView : public BaseHudWithModel<level::PlayerModel>, public IHudTexts {
public:
    engine::Button* CloseButton() const { return _closeButton; }
    engine::RawImage* RawImage() const { return _rawImage; }
    ScrollView* PlayersScroll() const { return _playersScroll; }
    ScrollView* AttributesScroll() const { return _attributesScroll; }
    engine::Button* SelectButton() const { return _selectButton; }

    void SetSelectButtonVisible(bool visible);
    bool SelectButtonVisible() const;
    bool MessageShown() const;

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::RawImage* _rawImage = nullptr;
    ScrollView* _playersScroll = nullptr;
    ScrollView* _attributesScroll = nullptr;  // optional
    engine::Button* _selectButton = nullptr;
    engine::GameObject* _messageHolder = nullptr;
    engine::Text* _messageText = nullptr;

protected:
    // The unlock message shows exactly while the previewed character is locked.
    void OnModelChanged(level::PlayerModel& model) override;
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
