#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/text/LocalText.h"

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
// A player-facing label names a key of the string tables instead of holding its text: it shows
// the key's text in the language in use, and the new language's from the moment it changes.
class Text : public Component {
public:
    const std::string& GetText() const;
    // A text of its own (a number, a name): the label forgets its key.
    void SetText(std::string text);
    // The text of a key, with its arguments ("{0}", "{1}"…).
    void SetKey(std::string key, std::vector<std::string> arguments = {});
    // The text of a key that shows a number, in the language's plural form of it.
    void SetPluralKey(std::string key, int64_t count, std::vector<std::string> arguments = {});
    void SetLocal(LocalText text);
    const std::string& Key() const { return _key; }

    float FontSize = 36.0f;  // canvas pixels (world labels: hundredths of a metre)
    glm::vec4 Color{1.0f};
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
    // Labels let taps through to what lies under them unless they ask for them.
    bool RaycastTarget = false;

private:
    void Resolve() const;

    mutable std::string _text;
    std::string _key;
    LocalText _local;  // key and arguments
    std::optional<int64_t> _count;
    mutable uint64_t _revision = 0;  // of the language the text was looked up in
};

}  // namespace engine
