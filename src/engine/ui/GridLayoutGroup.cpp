/*
 * Works out how many columns a grid needs, then places the active children that have a
 * RectTransform row by row from the top left. SetLayout takes only the column count from GridSize,
 * since a cell's row follows from its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridSize(int children) const {
    const int count = std::max(ConstraintCount, 1);
    int columns = 1;
    switch (Constraint) {
        case GridConstraint::FixedColumnCount:
            columns = count;
            break;
        case GridConstraint::FixedRowCount:
            // Rounds up, which makes the count a ceiling on rows: 7 children in 3 rows need 3
            // columns, while 4 children need 2 columns and fill only 2 rows.
            columns = std::max(1, (children + count - 1) / count);
            break;
        case GridConstraint::Flexible: {
            const auto* rect = GetGameObject().GetComponent<RectTransform>();
            const float width = rect != nullptr ? rect->Size().x : 0.0f;
            const float step = CellSize.x + Spacing.x;
            // The last column needs no spacing after it, so one spacing is added back: width 320,
            // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The small term added before
            // flooring absorbs rounding just below a whole number.
            const float room = width - Padding.Left - Padding.Right + Spacing.x;
            columns = step > 0.0f ? std::max(1, static_cast<int>(std::floor(room / step + 1e-4f))) : 1;
            break;
        }
    }
    const int rows = children == 0 ? 0 : (children + columns - 1) / columns;
    return {columns, rows};
}

void GridLayoutGroup::SetLayout() {
    GameObject& object = GetGameObject();
    std::vector<RectTransform*> cells;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) cells.push_back(rect);
    }
    const int columns = GridSize(static_cast<int>(cells.size())).x;
    for (size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        cell.SetAnchors(glm::vec2(0.0f, 1.0f));
        cell.SetSizeDelta(CellSize);
        const float left = Padding.Left + static_cast<float>(column) * (CellSize.x + Spacing.x);
        const float top = Padding.Top + static_cast<float>(row) * (CellSize.y + Spacing.y);
        // Anchored positions run upwards from the top edge, hence the minus sign, and refer to the
        // pivot. A cell 50 high with pivot 0.5 and its top 60 down sits at y = -85.
        cell.SetAnchoredPosition(
            glm::vec2(left + CellSize.x * cell.Pivot().x, -(top + CellSize.y * (1.0f - cell.Pivot().y))));
    }
}

}  // namespace engine
