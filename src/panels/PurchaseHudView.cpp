/*
 * Switches the overlay's background and lists its text by field name; a missing background counts
 * as hidden and ignores being switched, and a missing text is left out of the list.
 */
#include "panels/PurchaseHudView.h"

#include "engine/scene/GameObject.h"

namespace ui {

void PurchaseHudView::SetBackgroundVisible(bool visible) {
    if (_backgroundImage != nullptr) _backgroundImage->SetActive(visible);
}

bool PurchaseHudView::BackgroundVisible() const {
    return _backgroundImage != nullptr && _backgroundImage->ActiveSelf();
}

std::vector<IHudTexts::NamedText> PurchaseHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_infoText != nullptr) texts.emplace_back("_infoText", _infoText);
    return texts;
}

}  // namespace ui
