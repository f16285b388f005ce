#include "panels/WelcomeBackHudView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ui {

void WelcomeBackHudView::SetDoubleShown(bool shown) {
    if (_doubleButton != nullptr) _doubleButton->GetGameObject().SetActive(shown);
}

void WelcomeBackHudView::SetDoubleInteractable(bool interactable) {
    // Asked every frame: only a change touches the widgets.
    if (_doubleButton == nullptr || (_doubleButton->Interactable == interactable && _doubleLookSet)) return;
    _doubleLookSet = true;
    _doubleButton->Interactable = interactable;
    // Greyed while no advert can be shown, so the player sees why a tap does nothing.
    if (auto* image = _doubleButton->GetGameObject().GetComponent<engine::Image>())
        image->Color = interactable ? kDoubleColour : kUnavailableColour;
}

std::vector<IHudTexts::NamedText> WelcomeBackHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_awayText != nullptr) texts.emplace_back("_awayText", _awayText);
    if (_amountText != nullptr) texts.emplace_back("_amountText", _amountText);
    if (_hintText != nullptr) texts.emplace_back("_hintText", _hintText);
    if (_collectText != nullptr) texts.emplace_back("_collectText", _collectText);
    return texts;
}

}  // namespace ui
