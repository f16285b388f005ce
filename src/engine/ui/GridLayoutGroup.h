#pragma once

#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
inline constexpr std::array kGridConstraintValues{GridConstraint::Flexible, GridConstraint::FixedColumnCount,
                                                  GridConstraint::FixedRowCount};
inline std::string_view GridConstraintName(GridConstraint value) {
    switch (value) {
        case GridConstraint::Flexible:
            return "Flexible";
        case GridConstraint::FixedColumnCount:
            return "FixedColumnCount";
        case GridConstraint::FixedRowCount:
            return "FixedRowCount";
    }
    return "?";
}
inline EnumNameList<GridConstraint> EnumNames(GridConstraint) {
    return {"GridConstraint", kGridConstraintValues, &GridConstraintName};
}

// Space kept free inside a rectangle's edges, canvas units.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// Places the active children in cells from the top left corner, row by row: a fixed number of
// columns, a fixed number of rows (as many columns as that needs), or as many columns as fit.
// Children get their anchors at the top left and the cell size; their pivots are kept.
class GridLayoutGroup : public Component, public ILayoutController {
public:
    RectOffset Padding;
    glm::vec2 CellSize{100.0f};
    glm::vec2 Spacing{0.0f};
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;  // at least 1

    // Columns and rows for this many children.
    glm::ivec2 GridSize(int children) const;
    // Places the children now (the layout pass does it every frame).
    void SetLayout();

    void LayoutChildren() override { SetLayout(); }
};

}  // namespace engine
