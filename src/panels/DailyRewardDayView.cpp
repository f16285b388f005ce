/*
 * Draws one calendar slot from a day number, a ready-made reward text and a look, which picks the
 * background colour and decides whether the claimed mark shows.
 */
#include "panels/DailyRewardDayView.h"

#include <glm/vec4.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "panels/ComebackTexts.h"
#include "panels/HudTexts.h"

namespace ui {
namespace {

glm::vec4 ColourOf(DailyRewardDayView::Look look) {
    switch (look) {
        case DailyRewardDayView::Look::Past:
        case DailyRewardDayView::Look::Claimed:
            return {0.78f, 0.82f, 0.9f, 1.0f};
        case DailyRewardDayView::Look::Today:
            return {1.0f, 0.78f, 0.18f, 1.0f};
        case DailyRewardDayView::Look::Coming:
            return {0.93f, 0.96f, 1.0f, 1.0f};
    }
    return {1, 1, 1, 1};
}

}  // namespace

void DailyRewardDayView::Show(int day, const std::string& reward, Look look) {
    // Stored before any widget is touched, so CurrentLook() answers correctly even for a slot
    // whose content lacks a background or mark.
    _look = look;
    if (_dayText != nullptr) _dayText->SetKey(std::string(comeback_texts::kDay), {std::to_string(day)});
    SetLabel(_rewardText, reward);
    if (_background != nullptr) _background->Color = ColourOf(look);
    // Past covers every day before today, so those slots carry the mark as well as a claimed
    // today.
    if (_claimedMark != nullptr) _claimedMark->SetActive(look == Look::Past || look == Look::Claimed);
}

}  // namespace ui
