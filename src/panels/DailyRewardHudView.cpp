/*
 * Applies the claim button's state to its widgets and lists the panel's own texts by field name,
 * leaving out those the content did not set.
 */
#include "panels/DailyRewardHudView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/DailyRewardDayView.h"

namespace ui {

void DailyRewardHudView::SetClaimable(bool claimable, std::string label) {
    if (_claimButton != nullptr) {
        // Interactable governs the clicks; the tint below is only the visible sign, green when
        // claimable and grey otherwise, and is skipped if the button has no image.
        _claimButton->Interactable = claimable;
        if (auto* image = _claimButton->GetGameObject().GetComponent<engine::Image>())
            image->Color =
                claimable ? glm::vec4(0.3f, 0.78f, 0.4f, 1.0f) : glm::vec4(0.62f, 0.66f, 0.74f, 1.0f);
    }
    SetLabel(_claimText, std::move(label));
}

std::vector<IHudTexts::NamedText> DailyRewardHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_claimText != nullptr) texts.emplace_back("_claimText", _claimText);
    if (_infoText != nullptr) texts.emplace_back("_infoText", _infoText);
    return texts;
}

}  // namespace ui
