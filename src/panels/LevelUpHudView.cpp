/*
 * Runs the level-up card from one clock, _time, which restarts when the panel is enabled and
 * advances in Update until the confetti is over. Scale and positions are computed afresh from that
 * clock, so no per-piece state is kept.
 */
#include "panels/LevelUpHudView.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "world/GameConstants.h"

namespace ui {

float LevelUpHudView::CardScale(float t) {
    if (t >= kPopSeconds) return 1.0f;
    // From 0.6 past 1 and back, as a spring that has settled by the end.
    const float k = t / kPopSeconds;
    // At t = 0 this gives 0.6; at t = 0.18, k is 0.4, the cosine is -1 and the scale peaks at 1 +
    // 0.4 * 0.36 = 1.144. The squared factor reaches zero at k = 1, so the early return above
    // causes no jump.
    return 1.0f - 0.4f * std::cos(k * 3.14159265f * 2.5f) * (1.0f - k) * (1.0f - k);
}

void LevelUpHudView::OnHudEnabled() {
    _time = 0.0f;
    // A zero step poses the card and reactivates pieces hidden by an earlier showing.
    Animate(0.0f);
}

void LevelUpHudView::Update() {
    // The test must include equality: Animate hides pieces only strictly past the limit, so the
    // frame that crosses it still has to run.
    if (_time <= kConfettiSeconds) Animate(GetEngine().GetTime().DeltaTime());
}

void LevelUpHudView::Animate(float seconds) {
    _time += seconds;
    if (_card != nullptr) _card->GetTransform().SetLocalScale(glm::vec3(CardScale(_time)));
    if (_confetti == nullptr) return;
    const engine::GameObject& holder = _confetti->GetGameObject();
    const bool over = _time > kConfettiSeconds;
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        engine::GameObject& piece = holder.Child(i);
        auto* rect = piece.GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        if (piece.ActiveSelf() == over) piece.SetActive(!over);
        if (over) continue;
        // Each piece has its own direction, speed and spin from its index: nothing random to keep.
        const float f = static_cast<float>(i);
        // Fractional multiples scatter neighbouring indices across 0.2 to 2.94 radians; piece 1
        // gets about 1.89, just left of straight up.
        const float angle = 0.2f + 2.74f * std::fmod(f * 0.618034f, 1.0f);  // radians, upwards fan
        const float speed = 450.0f + 1400.0f * std::fmod(f * 0.7548777f + 0.2f, 1.0f);
        const float drag = 1.0f / (1.0f + 0.9f * _time);  // slows the spread, not the fall
        const glm::vec2 position{std::cos(angle) * speed * _time * drag,
                                 std::sin(angle) * speed * _time * drag - 0.5f * kGravity * _time * _time};
        rect->SetAnchoredPosition(position);
        piece.GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, _time * (160.0f + 37.0f * static_cast<float>(i % 9))});
    }
}

int LevelUpHudView::ConfettiShown() const {
    if (_confetti == nullptr) return 0;
    int shown = 0;
    const engine::GameObject& holder = _confetti->GetGameObject();
    for (size_t i = 0; i < holder.ChildCount(); ++i)
        if (holder.Child(i).ActiveSelf()) ++shown;
    return shown;
}

void LevelUpHudView::SetLvl(int lvl) {
    SetLabel(_lvlText, std::to_string(lvl));
}

void LevelUpHudView::SetReward(int reward) {
    SetLabel(_rewardText, std::string(game::GameConstants::CashIcon) + " " + std::to_string(reward));
}

std::vector<IHudTexts::NamedText> LevelUpHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_lvlText != nullptr) texts.emplace_back("_lvlText", _lvlText);
    if (_rewardText != nullptr) texts.emplace_back("_rewardText", _rewardText);
    return texts;
}

}  // namespace ui
