#include "render/TextLayoutCache.h"

#include "render/RichText.h"

namespace render {

const TextLayoutResult& TextLayoutCache::Layout(const engine::Text& text, glm::vec2 box) {
    Entry& entry = _entries[&text];
    entry.usedFrame = _frame;
    const Inputs& last = entry.inputs;
    if (entry.made && last.text == text.GetText() && last.color == text.Color && last.bold == text.Bold &&
        last.fontSize == text.FontSize && last.box == box && last.alignment == text.Alignment)
        return entry.layout;
    entry.inputs = Inputs{text.GetText(), text.Color, text.Bold, text.FontSize, box, text.Alignment};
    entry.made = true;
    const std::vector<TextRun> runs = ParseRichText(text.GetText(), text.Color, text.Bold);
    entry.layout = LayoutText(_font, runs, text.FontSize, box, text.Alignment);
    ++_layouts;
    return entry.layout;
}

void TextLayoutCache::EndFrame() {
    ++_frame;
    if (_frame % kKeptFrames != 0) return;
    std::erase_if(_entries, [&](const auto& item) { return item.second.usedFrame + kKeptFrames < _frame; });
}

}  // namespace render
