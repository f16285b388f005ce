/*
 * Copies a player model into a row of the character list and turns a tap on the row's button into
 * ON_CLICK carrying that model; _subscribed remembers which button holds the listener, so enabling
 * and disabling stay paired.
 */
#include "panels/PlayerSlotView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

bool PlayerSlotView::SelectedShown() const {
    return _selectedText != nullptr && _selectedText->GetGameObject().ActiveSelf();
}

void PlayerSlotView::OnButtonClick() {
    // With no model bound the tap raises nothing, so a listener is not handed null.
    if (Model() != nullptr) ON_CLICK.Raise(Model());
}

void PlayerSlotView::OnModelChanged(level::PlayerModel& model) {
    if (_labelText != nullptr) _labelText->SetKey(model.Label);
    if (_icon != nullptr) _icon->Sprite = model.Icon;
    if (_selectedText != nullptr) _selectedText->GetGameObject().SetActive(model.IsSelected);
}

void PlayerSlotView::OnHudEnabled() {
    // A second enable must not add the listener again, or one tap would raise ON_CLICK twice.
    if (_button == nullptr || _subscribed != nullptr) return;
    _button->ON_CLICK.Add(this, &PlayerSlotView::OnButtonClick);
    _subscribed = _button;
}

void PlayerSlotView::OnHudDisabled() {
    if (_subscribed == nullptr) return;
    _subscribed->ON_CLICK.Remove(this, &PlayerSlotView::OnButtonClick);
    _subscribed = nullptr;
}

std::vector<IHudTexts::NamedText> PlayerSlotView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_labelText != nullptr) texts.emplace_back("_labelText", _labelText);
    return texts;
}

}  // namespace ui
