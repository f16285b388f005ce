#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Text.h"
#include "render/TextLayout.h"

namespace render {

class Font;

// The laid-out texts of the last frames, one per text element: a text is parsed and laid out again
// only when what it shows (its text, colour, weight, size, alignment or box) changed. Entries of
// texts not drawn for a while are dropped, so texts that come and go do not pile up.
class TextLayoutCache {
public:
    explicit TextLayoutCache(const Font& font) : _font(font) {}

    // The layout of the element's text in a box of `box` canvas units; valid until the next call.
    const TextLayoutResult& Layout(const engine::Text& text, glm::vec2 box);
    // Marks the end of a drawn frame: forgets the texts not asked for in the last kKeptFrames.
    void EndFrame();

    uint64_t LayoutCount() const { return _layouts; }  // layouts actually made, since creation
    size_t Size() const { return _entries.size(); }

    static constexpr uint64_t kKeptFrames = 120;

private:
    struct Inputs {
        std::string text;
        glm::vec4 color{0.0f};
        bool bold = false;
        float fontSize = 0.0f;
        glm::vec2 box{0.0f};
        engine::TextAlignment alignment = engine::TextAlignment::Center;
    };
    struct Entry {
        Inputs inputs;
        TextLayoutResult layout;
        uint64_t usedFrame = 0;
        bool made = false;
    };

    const Font& _font;
    // By element: an element destroyed and another made at its address is told apart by its inputs.
    std::unordered_map<const engine::Text*, Entry> _entries;
    uint64_t _frame = 0;
    uint64_t _layouts = 0;
};

}  // namespace render
