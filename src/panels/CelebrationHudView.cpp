/*
 * Lists the panel's texts by name and animates its confetti. The position and turn of a piece
 * follow from the summed time, its index and the panel's size, so nothing is stored per piece, and
 * a resized panel takes effect on the next call.
 */
#include "panels/CelebrationHudView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

std::vector<IHudTexts::NamedText> CelebrationHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    for (const auto& [name, text] :
         {NamedText{"_titleText", _titleText}, NamedText{"_hotelsText", _hotelsText},
          NamedText{"_guestsText", _guestsText}, NamedText{"_cashText", _cashText},
          NamedText{"_timeText", _timeText}}) {
        if (text != nullptr) texts.emplace_back(name, text);
    }
    return texts;
}

void CelebrationHudView::AnimateConfetti(float seconds) {
    if (_confetti == nullptr) return;
    _time += seconds;
    const glm::vec2 size = _confetti->Size();
    // A panel without a size yet falls back to 1080 by 1920, which also keeps the fmod divisor
    // below above zero.
    const float height = size.y > 0.0f ? size.y : 1920.0f;
    const float width = size.x > 0.0f ? size.x : 1080.0f;
    int index = 0;
    const engine::GameObject& holder = _confetti->GetGameObject();
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        engine::GameObject& child = holder.Child(i);
        auto* piece = child.GetComponent<engine::RectTransform>();
        if (piece == nullptr) continue;
        // Each piece has its own column, speed and phase, from its index: no randomness to save.
        const float column = std::fmod(static_cast<float>(index) * 0.618034f, 1.0f);
        const float speed =
            kConfettiFallSpeed * (0.7f + 0.6f * std::fmod(static_cast<float>(index) * 0.377f, 1.0f));
        const float phase =
            std::fmod(static_cast<float>(index) * 0.754878f + 0.31f * static_cast<float>(index % 5), 1.0f);
        // With a height of 1920 this runs from 0 up to 1980 and wraps, so y below goes from 990 to
        // -990: the jump back happens 30 units beyond the edges of a centred panel.
        const float fallen = std::fmod(_time * speed + phase * height, height + 60.0f);
        const float x =
            (column - 0.5f) * width + kConfettiSway * std::sin(_time * 2.0f + static_cast<float>(index));
        piece->SetAnchoredPosition({x, height * 0.5f + 30.0f - fallen});
        child.GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, _time * (90.0f + 20.0f * static_cast<float>(index % 7))});
        // Counts just the children that are moved, so one without a RectTransform leaves no gap in
        // the pattern.
        ++index;
    }
}

}  // namespace ui
