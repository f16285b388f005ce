#pragma once

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

// The hotel reached a new level: the level and the cash reward that closing pays. The card pops
// in and confetti bursts out from behind it, then falls away.
class LevelUpHudView : public BaseHud, public IHudTexts {
public:
    static constexpr float kConfettiSeconds = 3.0f;  // from the burst until the last piece is hidden
    static constexpr float kGravity = 1500.0f;       // canvas units a second, each second
    static constexpr float kPopSeconds = 0.45f;      // of the card's scale bounce

    engine::Button* CloseButton() const { return _closeButton; }

    // Moves the card's pop and the confetti on by seconds; the pieces are hidden once it is over.
    void Animate(float seconds);
    // Pieces of confetti shown now.
    int ConfettiShown() const;
    // The card's scale t seconds after it opened.
    static float CardScale(float t);

    void SetLvl(int lvl);
    // The cash icon, a space and the reward.
    void SetReward(int reward);

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::Text* _lvlText = nullptr;
    engine::Text* _rewardText = nullptr;
    engine::RectTransform* _card = nullptr;      // may be left out, as the confetti
    engine::RectTransform* _confetti = nullptr;  // its children are the pieces

protected:
    void OnHudEnabled() override;
    void OnHudDisabled() override {}
    void Update() override;

private:
    float _time = 0.0f;  // seconds since it opened
};

}  // namespace ui
