/*
 * Sizes a scrolling grid's content to the cells it holds and passes the start of a drag on as
 * ON_SCROLL. SetContainerSize counts the content's live children and hands the count, with the
 * layout group's measures, to ContainerHeight, which is plain arithmetic. Enabling subscribes to
 * the drag area and disabling undoes it through a weak reference.
 */
#include "hud/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ui {

float ScrollView::ContainerHeight(int children, int columns, float cellHeight, float spacing, float top,
                                  float bottom) {
    columns = std::max(columns, 1);
    // Adding columns − 1 before the integer division rounds up: 7 children in 3 columns give (7 +
    // 2) / 3 = 3 rows, which with cells of 100, spacing 10 and padding 5 + 5 come to 330.
    const int rows = (std::max(children, 0) + columns - 1) / columns;
    return static_cast<float>(rows) * cellHeight + top + static_cast<float>(rows - 1) * spacing + bottom;
}

void ScrollView::SetContainerSize() {
    if (_content == nullptr || _layoutGroup == nullptr) return;
    const engine::GameObject& content = _content->GetGameObject();
    int children = 0;
    // Slots destroyed this frame are still attached until the frame ends; they hold no cell.
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        if (!content.Child(i).IsDestroyPending()) ++children;
    }
    const engine::RectOffset& padding = _layoutGroup->Padding;
    _content->SetSizeOnAxis(1,
                            ContainerHeight(children, _layoutGroup->ConstraintCount, _layoutGroup->CellSize.y,
                                            _layoutGroup->Spacing.y, padding.Top, padding.Bottom));
}

void ScrollView::OnScrollStart() {
    ON_SCROLL.Raise();
}

void ScrollView::OnHudEnabled() {
    engine::ScrollRect* area =
        _scrollRect != nullptr ? _scrollRect : GetGameObject().GetComponent<engine::ScrollRect>();
    if (area == nullptr) return;
    area->ON_BEGIN_DRAG.Add(this, &ScrollView::OnScrollStart);
    // Remembers the area actually subscribed on, since _scrollRect may be null or changed by the
    // time the hud is disabled.
    _subscribed = area->GetGameObject().SharedComponent(*area);
}

void ScrollView::OnHudDisabled() {
    const std::shared_ptr<engine::Component> area = _subscribed.lock();
    _subscribed.reset();
    if (area == nullptr || area->IsDestroyed()) return;
    static_cast<engine::ScrollRect&>(*area).ON_BEGIN_DRAG.Remove(this, &ScrollView::OnScrollStart);
}

}  // namespace ui
