#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
inline constexpr std::array kTextAlignmentValues{TextAlignment::Left, TextAlignment::Center,
                                                 TextAlignment::Right};
inline std::string_view TextAlignmentName(TextAlignment value) {
    switch (value) {
        case TextAlignment::Left:
            return "Left";
        case TextAlignment::Center:
            return "Center";
        case TextAlignment::Right:
            return "Right";
    }
    return "?";
}
inline EnumNameList<TextAlignment> EnumNames(TextAlignment) {
    return {"TextAlignment", kTextAlignmentValues, &TextAlignmentName};
}

// A text label. The text may hold rich-text tags (<color=#RRGGBBAA>…</color>,
// <sprite="Name" index=0>); the renderer interprets them, headless the text is only kept.
class Text : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    float FontSize = 36.0f;  // canvas pixels (world labels: hundredths of a metre)
    glm::vec4 Color{1.0f};
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
    // Labels let taps through to what lies under them unless they ask for them.
    bool RaycastTarget = false;

private:
    std::string _text;
};

}  // namespace engine
