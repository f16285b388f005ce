#pragma once

#include <memory>

#include "engine/Event.h"
#include "hud/BaseHud.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace ui {

// A scrolling grid of slots: sizes its content to the rows it holds and says when the player
// starts to scroll it.
class ScrollView : public BaseHud {
public:
    engine::RectTransform* Content() const { return _content; }

    // Makes the content exactly as tall as its rows of cells, keeping its width.
    void SetContainerSize();
    // rows × cell height + top padding + (rows − 1) × spacing + bottom padding, with
    // rows = ⌈children ÷ columns⌉ (at least one column).
    static float ContainerHeight(int children, int columns, float cellHeight, float spacing, float top,
                                 float bottom);

    // Raises ON_SCROLL; the scroll area's start of a drag calls it.
    void OnScrollStart();

    engine::Event<> ON_SCROLL;

    // Set in the scene.
    engine::RectTransform* _content = nullptr;
    engine::GridLayoutGroup* _layoutGroup = nullptr;
    engine::ScrollRect* _scrollRect = nullptr;  // the drag area; by default the one on this object

protected:
    void OnHudEnabled() override;
    void OnHudDisabled() override;

private:
    // The area ON_BEGIN_DRAG was subscribed on, watched so that a destroyed one is not touched.
    std::weak_ptr<engine::Component> _subscribed;
};

}  // namespace ui
