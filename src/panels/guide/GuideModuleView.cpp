/*
 * Switches the guide's arrow, marker and hint line and sets the hint's key, touching an object
 * only when its state or key differs, so a repeated request changes nothing. A null reference is
 * skipped.
 */
#include "panels/guide/GuideModuleView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

void GuideModuleView::ShowArrow(bool shown) {
    if (_arrow != nullptr && _arrow->GetGameObject().ActiveSelf() != shown)
        _arrow->GetGameObject().SetActive(shown);
}

void GuideModuleView::ShowMarker(bool shown) {
    if (_marker != nullptr && _marker->GetGameObject().ActiveSelf() != shown)
        _marker->GetGameObject().SetActive(shown);
}

void GuideModuleView::ShowHint(bool shown) {
    if (_hintPanel != nullptr && _hintPanel->GetGameObject().ActiveSelf() != shown)
        _hintPanel->GetGameObject().SetActive(shown);
}

void GuideModuleView::SetHint(const std::string& key) {
    if (_hintText != nullptr && _hintText->Key() != key) _hintText->SetKey(key);
}

// The state through the parents, not the own flag that ShowArrow compares: an arrow switched on
// under an inactive parent counts as not shown.
bool GuideModuleView::ArrowShown() const {
    return _arrow != nullptr && _arrow->GetGameObject().ActiveInHierarchy();
}

bool GuideModuleView::HintShown() const {
    return _hintPanel != nullptr && _hintPanel->GetGameObject().ActiveInHierarchy();
}

}  // namespace ui
