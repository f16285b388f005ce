#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace render {

// A piece of a text with one look: plain characters, or one inline sprite.
struct TextRun {
    std::string text;    // UTF-8; empty for a sprite
    std::string sprite;  // atlas name of an inline sprite
    glm::vec4 color;
    bool bold = false;
    bool lineBreak = false;  // a forced break before this run's text
};

// Splits a text at its rich-text tags: <color=#RRGGBBAA> or <color=#RRGGBB> … </color>,
// <sprite="Name" index=0> (also name="Name"), <b> … </b>, and line breaks. A tag it does not know
// stays as written, so a stray "<" in a name still shows.
std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColor, bool baseBold);

// Decodes one UTF-8 code point at `index` and moves past it; a broken byte reads as U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& index);

}  // namespace render
