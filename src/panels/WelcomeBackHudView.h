#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace ui {

// Greets a player who comes back: how long they were away, what the staff earned meanwhile, and
// the two ways to take it (as it is, or doubled by watching an advert).
class WelcomeBackHudView : public BaseHud, public IHudTexts {
public:
    static constexpr glm::vec4 kDoubleColour{0.56f, 0.36f, 0.9f, 1.0f};
    static constexpr glm::vec4 kUnavailableColour{0.62f, 0.66f, 0.74f, 1.0f};

    void SetAway(std::string text) { SetLabel(_awayText, std::move(text)); }
    void SetAmount(std::string text) { SetLabel(_amountText, std::move(text)); }
    void SetHint(std::string text) { SetLabel(_hintText, std::move(text)); }
    void SetCollectLabel(std::string text) { SetLabel(_collectText, std::move(text)); }
    void SetDoubleShown(bool shown);
    void SetDoubleInteractable(bool interactable);

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Text* _awayText = nullptr;
    engine::Text* _amountText = nullptr;
    engine::Text* _hintText = nullptr;
    engine::Button* _collectButton = nullptr;
    engine::Text* _collectText = nullptr;
    engine::Button* _doubleButton = nullptr;

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}

private:
    bool _doubleLookSet = false;  // the button's colour follows Interactable from the first call on
};

}  // namespace ui
