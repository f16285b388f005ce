#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Text.h"
#include "render/RichText.h"

namespace render {

class Font;

// One thing to draw of a laid-out text: a glyph or an inline sprite, placed in the text's
// rectangle (origin at its bottom left, y up, canvas units).
struct TextQuad {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // glyphs only
    std::string sprite;                  // empty: a glyph
    glm::vec4 color{1.0f};
    bool bold = false;
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    float fontSize = 0.0f;  // after shrinking to fit
    glm::vec2 size{0.0f};   // of the laid-out block
    int lines = 0;
};

// Lays a rich text out in a box: words wrap at the box's width, lines are centred vertically and
// aligned as asked. A text too big for the box shrinks rather than running out of it (down to a
// third of its size for height, further only for a word wider than the box).
TextLayoutResult LayoutText(const Font& font, const std::vector<TextRun>& runs, float fontSize, glm::vec2 box,
                            engine::TextAlignment alignment);

}  // namespace render
