#pragma once

#include <vector>

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

// The end of the chain: confetti over a card with the chain's figures, and a button to go on.
class CelebrationHudView : public BaseHud, public IHudTexts {
public:
    static constexpr float kConfettiFallSpeed = 260.0f;  // canvas units a second
    static constexpr float kConfettiSway = 40.0f;        // canvas units either side

    engine::Button* CloseButton() const { return _closeButton; }
    std::vector<NamedText> NamedTexts() const override;
    // Moves every piece of confetti on by `seconds`; a piece that fell out of the panel starts
    // again at its top.
    void AnimateConfetti(float seconds);

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::Text* _titleText = nullptr;
    engine::Text* _hotelsText = nullptr;
    engine::Text* _guestsText = nullptr;
    engine::Text* _cashText = nullptr;
    engine::Text* _timeText = nullptr;
    engine::RectTransform* _confetti = nullptr;  // its children are the pieces

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}

private:
    float _time = 0.0f;  // seconds of animation
};

}  // namespace ui
