#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: the lower-left corner and the size (y up).
struct Rect {
    glm::vec2 Min{0.0f};
    glm::vec2 Size{0.0f};

    glm::vec2 Max() const { return Min + Size; }
    glm::vec2 Center() const { return Min + Size * 0.5f; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
    }
    // The overlap of both (zero size when they do not meet).
    Rect Intersect(const Rect& other) const;
    // The smallest rectangle holding the four points (a rectangle's corners after a transform).
    static Rect BoundsOf(const std::array<glm::vec2, 4>& points);
    bool operator==(const Rect&) const = default;
};

// Something that sizes or places rectangles during a canvas's layout pass, which walks the
// hierarchy from the canvas down: LayoutSelf before the object's own rectangle is placed,
// LayoutChildren after it (children are placed next), LayoutDone once the whole subtree is placed.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void LayoutSelf() {}
    virtual void LayoutChildren() {}
    virtual void LayoutDone() {}
};

// The rectangle of a UI element inside its parent's rectangle, in canvas units.
//
// The size is the parent's size times (AnchorMax − AnchorMin) plus SizeDelta. The anchored
// position is where the pivot sits relative to the anchor point (the anchors' corners mixed by
// the pivot). The object's Transform carries the result: its local position is the pivot in the
// parent rectangle's space, so in a screen-space canvas an element's world position is its pivot
// in screen pixels. Whoever moves the Transform directly (a tween, a pool) moves the anchored
// position with it: the next layout pass adopts the change.
class RectTransform : public Component {
public:
    RectTransform() { CountAsRectTransform(); }
    // Set through the setters, which tell the canvas above that its layout may have changed.
    const glm::vec2& AnchorMin() const { return _anchorMin; }
    const glm::vec2& AnchorMax() const { return _anchorMax; }
    const glm::vec2& Pivot() const { return _pivot; }
    const glm::vec2& SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(const glm::vec2& anchor) { Change(_anchorMin, anchor); }
    void SetAnchorMax(const glm::vec2& anchor) { Change(_anchorMax, anchor); }
    // Both anchors at one point.
    void SetAnchors(const glm::vec2& anchor) {
        Change(_anchorMin, anchor);
        Change(_anchorMax, anchor);
    }
    void SetPivot(const glm::vec2& pivot) { Change(_pivot, pivot); }
    void SetSizeDelta(const glm::vec2& size) { Change(_sizeDelta, size); }

    glm::vec2 AnchoredPosition() const;
    // With place false the Transform is left alone until the next layout pass (content loading,
    // where the parents may not be complete yet).
    void SetAnchoredPosition(const glm::vec2& position, bool place = true);

    // The rectangle in this element's own space (the pivot at the origin), canvas units.
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().Size; }
    // Changes SizeDelta so that the size becomes this, whatever the anchors.
    void SetSize(const glm::vec2& size);
    void SetSizeOnAxis(int axis, float size);

    // Corners in world space after every parent's placement, rotation and scale:
    // bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners();
    // The same without placing the ancestors first (right after a layout pass).
    std::array<glm::vec3, 4> PlacedWorldCorners() const;
    // The bounds of the corners on the screen, in pixels, origin bottom left. For a world-space
    // canvas they are projected through the main camera (empty without one).
    Rect ScreenRect();
    // The screen area this element is drawn in: the intersection of every masking ancestor's
    // ScreenRect. False when nothing clips it.
    bool ClipRect(Rect& clip);

    // The top-most canvas above (or on) this object, or nullptr.
    Canvas* RootCanvas() const;

    // Writes the anchored position into the Transform for the parent's current size. The
    // layout pass calls it on every element; call it after resizing a parent by hand if you read
    // world positions before the next frame.
    void Sync();
    // Sync of every rectangle from the root down to this one.
    void SyncAncestors();

    // For the layout pass, which walks down from the canvas and so knows each parent's
    // rectangle: Sync, and the rectangle, given the parent's (not for a root canvas's own).
    void SyncIn(const Rect& parent);
    Rect RectIn(const Rect& parent) const;
    // A root canvas on this very object, or nullptr.
    Canvas* OwnRootCanvas() const;

    // Everything of this element a layout pass reads, to tell whether another pass would change
    // anything.
    struct LayoutInputs {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        glm::vec3 local;  // of the Transform
        bool anchoredSet, written;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs Inputs() const;

private:
    Rect ParentRect() const;
    glm::vec2 AnchorReference(const Rect& parent) const;
    void Change(glm::vec2& field, const glm::vec2& value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }
    void MarkChanged();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _anchoredPosition{0.0f};
    bool _anchoredSet = false;  // set by content or code; otherwise the Transform's first position counts
    bool _written = false;
    glm::vec3 _writtenLocal{0.0f};  // what Sync last wrote into the Transform
    glm::vec2 _writtenReference{0.0f};
    const void* _writtenParent = nullptr;
};

}  // namespace engine
