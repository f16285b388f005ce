/*
 * Checks two duties of ScrollView: sizing the content to fit its grid, and turning the start of a
 * drag on the scroll area into ON_SCROLL. The fixture wires the content, grid and scroll rect by
 * hand, and the sizing tests add children and call SetContainerSize themselves. The height comes
 * from the number of rows, the cell height, the vertical spacing and the paddings.
 */
#include "hud/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

// A scroll area whose content is a three-column grid of 200-unit cells.
class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest()
        : _area(_engine.CreateScene("Boot", 0).CreateObject("Scroll")),
          _contentObject(_area.CreateChild("Content")),
          _content(_contentObject.AddComponent<engine::RectTransform>()),
          _grid(_contentObject.AddComponent<engine::GridLayoutGroup>()),
          _scrollRect(_area.AddComponent<engine::ScrollRect>()) {
        _area.AddComponent<engine::RectTransform>();
        _grid.Constraint = engine::GridConstraint::FixedColumnCount;
        _grid.ConstraintCount = 3;
        _grid.CellSize = {150.0f, 200.0f};
        _grid.Spacing = {10.0f, 20.0f};
        _grid.Padding.Top = 30.0f;
        _grid.Padding.Bottom = 40.0f;
        _content.SetSize({900.0f, 50.0f});
        _scrollRect.Content = &_content;
        _view = &_area.AddComponent<ui::ScrollView>();
        _view->_content = &_content;
        _view->_layoutGroup = &_grid;
    }

    engine::Engine _engine;
    engine::GameObject& _area;
    engine::GameObject& _contentObject;
    engine::RectTransform& _content;
    engine::GridLayoutGroup& _grid;
    engine::ScrollRect& _scrollRect;
    ui::ScrollView* _view = nullptr;
};

// Rows are children divided by three columns, rounded up. Seven children give 3 rows: 600 for
// cells, 40 for two gaps and 70 for padding, 710 in all.
TEST_F(ScrollViewTest, TheContentIsAsTallAsItsRowsOfCellsAndKeepsItsWidth) {
    struct Case {
        int children;
        float height;
    };
    const Case cases[] = {
        {0, 30.0f + 40.0f - 20.0f},  // no rows: the paddings less one spacing
        {1, 200.0f + 70.0f},
        {3, 200.0f + 70.0f},
        {4, 2 * 200.0f + 20.0f + 70.0f},
        {7, 3 * 200.0f + 2 * 20.0f + 70.0f},
    };
    // Children carry over from case to case, so the cases must be listed in ascending order of
    // children.
    int made = 0;
    for (const Case& c : cases) {
        while (made < c.children) _contentObject.CreateChild("Slot" + std::to_string(made++));
        _view->SetContainerSize();
        EXPECT_FLOAT_EQ(_content.Size().y, c.height) << c.children << " children";
        EXPECT_FLOAT_EQ(_content.Size().x, 900.0f);
    }
}

TEST_F(ScrollViewTest, SlotsDestroyedThisFrameHoldNoRow) {
    for (int i = 0; i < 4; ++i) _contentObject.CreateChild("Slot");
    // No frame runs between destroying and measuring. Three remaining slots fill one row, 270
    // high; counting the fourth would give two rows and 490.
    _engine.Destroy(_contentObject.Child(3));
    _view->SetContainerSize();
    EXPECT_FLOAT_EQ(_content.Size().y, 200.0f + 70.0f);
}

TEST(ScrollViewHeight, AGridWithoutColumnsCountsAsOneColumn) {
    // With one column, two children make two rows: 2 * 100 + 10 = 210. Zero columns must not end
    // in a division by zero.
    EXPECT_FLOAT_EQ(ui::ScrollView::ContainerHeight(2, 0, 100.0f, 10.0f, 0.0f, 0.0f), 210.0f);
}

TEST_F(ScrollViewTest, StartingADragOnTheAreaRaisesOnScrollWhileTheViewIsEnabled) {
    int scrolls = 0;
    _view->ON_SCROLL.Add([&] { ++scrolls; });

    _scrollRect.OnBeginDrag({});
    EXPECT_EQ(scrolls, 1);

    // Switching the object off and on makes the view unsubscribe and subscribe again. A leftover
    // subscription would raise the count to 3.
    _area.SetActive(false);
    _area.SetActive(true);
    _scrollRect.OnBeginDrag({});
    EXPECT_EQ(scrolls, 2);  // subscribed once again, not twice

    _view->SetEnabled(false);
    _scrollRect.OnBeginDrag({});
    EXPECT_EQ(scrolls, 2);
}

}  // namespace
