/*
 * Keeps the whole-number progress and level that the two sliders stand for, along with their
 * labels. Loading a value and dragging a slider both end in the same handler, which stores the
 * number and rewrites its text. Dragging changes only this view; letting go raises SAVE, and the
 * listener then reads Progress() and Lvl(). The slider handlers are attached while the panel is
 * enabled and removed when it is disabled.
 */
#include "panels/DeveloperHudView.h"

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {

void SetLimits(engine::Slider* slider, engine::Text* minText, engine::Text* maxText, int min, int max) {
    // The slider works in floats, while the labels below print the original integers and are
    // updated even when there is no slider.
    if (slider != nullptr) slider->SetLimits(static_cast<float>(min), static_cast<float>(max));
    SetLabel(minText, std::to_string(min));
    SetLabel(maxText, std::to_string(max));
}

}  // namespace

void DeveloperHudView::SetProgressSliderLimits(int min, int max) {
    SetLimits(_progressSlider, _progressMinText, _progressMaxText, min, max);
}

void DeveloperHudView::SetLvlSliderLimits(int min, int max) {
    SetLimits(_lvlSlider, _lvlMinText, _lvlMaxText, min, max);
}

void DeveloperHudView::LoadProgress(int value) {
    // Set without notifying, because the handler is called directly on the next line; it therefore
    // runs once, whether or not the slider events are attached yet.
    if (_progressSlider != nullptr) _progressSlider->SetValueWithoutNotify(static_cast<float>(value));
    // The value is read back from the slider, so the stored number matches what the slider holds.
    // With no slider the given value is used as it is: 5 gives "PROGRESS 5".
    OnProgressSlider(_progressSlider != nullptr ? _progressSlider->Value() : static_cast<float>(value));
}

void DeveloperHudView::LoadLvl(int lvl) {
    // Same path as LoadProgress: a silent set, then one direct call with the slider's own value.
    if (_lvlSlider != nullptr) _lvlSlider->SetValueWithoutNotify(static_cast<float>(lvl));
    OnLvlSlider(_lvlSlider != nullptr ? _lvlSlider->Value() : static_cast<float>(lvl));
}

void DeveloperHudView::OnProgressSlider(float value) {
    // The cast drops the fraction, so a slider at 3.7 counts as 3, in the label and in what gets
    // saved.
    _progress = static_cast<int>(value);
    SetLabel(_progressText, std::string(_progressWord) + std::to_string(_progress));
}

void DeveloperHudView::OnLvlSlider(float value) {
    _lvl = static_cast<int>(value);
    SetLabel(_lvlText, std::string(_lvlWord) + std::to_string(_lvl));
}

void DeveloperHudView::OnSliderReleased() {
    // Carries no values: the listener asks the view for both numbers, so one event serves either
    // slider.
    SAVE.Raise();
}

void DeveloperHudView::OnHudEnabled() {
    // Guards against a second enable without a disable between, which would attach each handler
    // twice and save twice per release.
    if (_subscribed) return;
    _subscribed = true;
    if (_progressSlider != nullptr) {
        _progressSlider->ON_VALUE_CHANGED.Add(this, &DeveloperHudView::OnProgressSlider);
        _progressSlider->ON_RELEASED.Add(this, &DeveloperHudView::OnSliderReleased);
    }
    if (_lvlSlider != nullptr) {
        _lvlSlider->ON_VALUE_CHANGED.Add(this, &DeveloperHudView::OnLvlSlider);
        _lvlSlider->ON_RELEASED.Add(this, &DeveloperHudView::OnSliderReleased);
    }
}

void DeveloperHudView::OnHudDisabled() {
    // Mirrors the guard in OnHudEnabled, so handlers are removed only if they were attached, and a
    // later enable can attach them again.
    if (!_subscribed) return;
    _subscribed = false;
    // The sliders are this view's own children: they are destroyed with it, never before.
    if (_progressSlider != nullptr && !_progressSlider->IsDestroyed()) {
        _progressSlider->ON_VALUE_CHANGED.Remove(this, &DeveloperHudView::OnProgressSlider);
        _progressSlider->ON_RELEASED.Remove(this, &DeveloperHudView::OnSliderReleased);
    }
    if (_lvlSlider != nullptr && !_lvlSlider->IsDestroyed()) {
        _lvlSlider->ON_VALUE_CHANGED.Remove(this, &DeveloperHudView::OnLvlSlider);
        _lvlSlider->ON_RELEASED.Remove(this, &DeveloperHudView::OnSliderReleased);
    }
}

// Names match the field names, and texts absent from the content are left out, so the list holds
// no null pointers.
std::vector<IHudTexts::NamedText> DeveloperHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_progressText != nullptr) texts.emplace_back("_progressText", _progressText);
    if (_progressMinText != nullptr) texts.emplace_back("_progressMinText", _progressMinText);
    if (_progressMaxText != nullptr) texts.emplace_back("_progressMaxText", _progressMaxText);
    if (_lvlText != nullptr) texts.emplace_back("_lvlText", _lvlText);
    if (_lvlMinText != nullptr) texts.emplace_back("_lvlMinText", _lvlMinText);
    if (_lvlMaxText != nullptr) texts.emplace_back("_lvlMaxText", _lvlMaxText);
    return texts;
}

}  // namespace ui
