#pragma once

#include <cstdint>

#include <array>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;
class Image;
class RawImage;
class Text;

enum class RenderMode { ScreenSpace, WorldSpace };
inline constexpr std::array kRenderModeValues{RenderMode::ScreenSpace, RenderMode::WorldSpace};
inline std::string_view RenderModeName(RenderMode value) {
    switch (value) {
        case RenderMode::ScreenSpace:
            return "ScreenSpace";
        case RenderMode::WorldSpace:
            return "WorldSpace";
    }
    return "?";
}
inline EnumNameList<RenderMode> EnumNames(RenderMode) {
    return {"RenderMode", kRenderModeValues, &RenderModeName};
}

// One drawable element of a canvas, as the renderer and the raycaster see it.
struct UiElement {
    GameObject* Object = nullptr;
    RectTransform* Rectangle = nullptr;
    Image* AsImage = nullptr;  // at most one of the three graphics is set
    Text* AsText = nullptr;
    RawImage* AsRawImage = nullptr;
    std::array<glm::vec3, 4> WorldCorners{};  // bottom left, top left, top right, bottom right
    Rect ScreenRect;                          // pixels; for world space through the main camera
    bool Clipped = false;                     // drawn only inside Clip
    Rect Clip;
    bool Masking = false;  // the element's own graphic is a mask's, drawn only if the mask shows it
};

// The root of a UI tree. A screen-space canvas covers the screen: it scales the reference
// resolution so that the whole reference area fits (the smaller of width and height ratios), and
// its Transform sits at the screen centre with that scale, so world positions inside it are screen
// pixels. A world-space canvas is placed by its own Transform; its rectangle is its RectTransform's
// size in canvas pixels, PixelsPerMetre of which make a metre (the canvas sets its Transform's scale
// to 1 / PixelsPerMetre). A canvas below another canvas is laid out and drawn as part of it.
//
// Draw order: canvases by SortOrder (higher on top), then depth first in sibling order.
class Canvas : public Component {
public:
    RenderMode Mode = RenderMode::ScreenSpace;
    int SortOrder = 0;
    float PixelsPerMetre = 100.0f;  // world space only
    // World space: when above 0, drawn only while a LabelClearance (the player) stands within this
    // many metres of it on the floor plan, fading in over the last metre; 0: drawn at any distance.
    float ShownWithin = 0.0f;
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};

    Canvas() { CountAsCanvas(); }

    // Canvas units per screen pixel inverted: screen pixels per canvas unit (1 for world space).
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    glm::vec2 Size() const;
    // True when no ancestor holds a canvas.
    bool IsRoot() const;

    // Runs the layout pass: sizes and places every active rectangle below the canvas. A canvas
    // without layout controllers skips it while nothing it reads changed since the last one
    // (rectangles, Transforms moved by hand, objects shown or hidden, the object tree, the screen's
    // size for a screen-space one). Controllers under hidden objects do not count. A canvas found
    // changed pass after pass is laid out without the check for a while. The check itself is one
    // look at the canvas's layout stamp (GameObject::MarkLayoutChanged) while nothing below it
    // changed, and a walk of what the last pass left only once something did.
    void UpdateLayout();
    // Every active element with a graphic, in draw order (back to front), after a layout pass.
    std::vector<UiElement> DrawList();
    // Puts a root canvas's Transform where its mode says (layout passes do it first).
    void PlaceRoot();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // IsRoot walks every ancestor's components; layout asks it for each element, so the answer is
    // kept until the object tree changes.
    mutable uint64_t _rootVersion = UINT64_MAX;
    mutable bool _isRoot = true;

    // What the last layout pass left, object by object (depth first, the
    // hidden ones too, since showing one changes the pass).
    struct LaidOut {
        GameObject* object;
        RectTransform* rect;  // or nullptr
        bool activeSelf;
        size_t childCount, componentCount;  // its components follow the previous ones' in _laidOutComponents
        RectTransform::LayoutInputs inputs;
    };
    bool LayoutIsCurrent();
    void PlaceAsRoot();  // PlaceRoot once the canvas is known to be a root
    void RememberLayout();
    bool SameTree() const;
    std::vector<LaidOut> _laidOut;
    std::vector<const Component*> _laidOutComponents;
    bool _controlled = true;                        // layout controllers below: always laid out
    mutable uint64_t _laidOutVersion = UINT64_MAX;  // the engine's hierarchy version _laidOut matches
    uint64_t _checkedEpoch = 0;                     // the layout epoch when _laidOut was last found to match
    glm::vec2 _laidOutSize{0.0f};                   // Size() and ScaleFactor() of the last pass
    float _laidOutScale = 0.0f;
    static constexpr int kChangedPassesBeforeUnchecked = 3;  // in a row
    static constexpr int kUncheckedPasses = 60;              // a second of frames
    int _changedPasses = 0;                                  // passes in a row that found the layout changed
    int _uncheckedPasses = 0;                                // passes left to lay out without checking first
};

}  // namespace engine
