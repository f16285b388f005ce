#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"

namespace ui {

// A panel view that can list its text labels by field name, so tools and tests can read what the
// player sees without knowing the view's layout.
class IHudTexts {
public:
    using NamedText = std::pair<std::string_view, const engine::Text*>;

    virtual ~IHudTexts() = default;
    // Labels the scene did not set are left out.
    virtual std::vector<NamedText> NamedTexts() const = 0;
};

// Sets a label that the scene may have left out.
inline void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace ui
