#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
inline constexpr std::array kAspectModeValues{AspectMode::None, AspectMode::WidthControlsHeight,
                                              AspectMode::HeightControlsWidth, AspectMode::FitInParent,
                                              AspectMode::EnvelopeParent};
inline std::string_view AspectModeName(AspectMode value) {
    switch (value) {
        case AspectMode::None:
            return "None";
        case AspectMode::WidthControlsHeight:
            return "WidthControlsHeight";
        case AspectMode::HeightControlsWidth:
            return "HeightControlsWidth";
        case AspectMode::FitInParent:
            return "FitInParent";
        case AspectMode::EnvelopeParent:
            return "EnvelopeParent";
    }
    return "?";
}
inline EnumNameList<AspectMode> EnumNames(AspectMode) {
    return {"AspectMode", kAspectModeValues, &AspectModeName};
}

// Keeps its rectangle at AspectRatio (width ÷ height): one side follows the other, or the whole
// rectangle fits inside (or covers) the parent, centred.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    AspectMode Mode = AspectMode::None;
    float AspectRatio = 1.0f;

    // Resizes now (the layout pass does it every frame).
    void Apply();

    void LayoutSelf() override { Apply(); }
};

}  // namespace engine
