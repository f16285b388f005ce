/*
 * Sizes the RectTransform on the same object to AspectRatio by writing its SizeDelta, and in the
 * two parent modes its anchors and position as well.
 */
#include "engine/ui/RatioFitter.h"

#include "engine/scene/GameObject.h"

namespace engine {

void AspectRatioFitter::Apply() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    // Written as a negated test so that NaN is turned away along with zero and negative ratios.
    if (rect == nullptr || !(AspectRatio > 0.0f)) return;
    switch (Mode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeOnAxis(1, rect->Size().x / AspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeOnAxis(0, rect->Size().y * AspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            rect->SetAnchorMin(glm::vec2(0.0f));
            rect->SetAnchorMax(glm::vec2(1.0f));
            rect->SetSizeDelta(glm::vec2(0.0f));
            // Stretched anchors and no SizeDelta make Size() the parent's own size.
            const glm::vec2 parent = rect->Size();
            if (parent.y <= 0.0f) return;
            const bool parentWider = parent.x / parent.y > AspectRatio;
            // For a 200 × 100 parent and ratio 1, fitting follows the height (100 × 100),
            // enveloping the width (200 × 200).
            const bool byHeight = Mode == AspectMode::FitInParent ? parentWider : !parentWider;
            const glm::vec2 size = byHeight ? glm::vec2(parent.y * AspectRatio, parent.y)
                                            : glm::vec2(parent.x, parent.x / AspectRatio);
            rect->SetSizeDelta(size - parent);
            rect->SetAnchoredPosition(glm::vec2(0.0f), false);
            return;
        }
    }
}

}  // namespace engine
