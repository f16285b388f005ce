#include "render/TextLayout.h"

#include <algorithm>

#include "render/Font.h"

namespace render {

namespace {

constexpr float kLineSpacing = 1.15f;  // line height per font size
constexpr float kSpriteScale = 1.1f;   // an inline sprite's edge per font size

// A word or a space or a sprite: what wrapping moves as one.
struct Piece {
    std::vector<TextQuad> quads;  // x from the piece's start, y from the baseline
    float width = 0.0f;
    bool space = false;
    bool lineBreak = false;
};

std::vector<Piece> Pieces(const Font& font, const std::vector<TextRun>& runs, float scale, float fontSize) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        if (run.lineBreak) pieces.push_back({{}, 0.0f, false, true});
        if (!run.sprite.empty()) {
            Piece piece;
            const float edge = fontSize * kSpriteScale;
            const float bottom = -fontSize * 0.2f;
            piece.quads.push_back({{fontSize * 0.05f, bottom},
                                   {fontSize * 0.05f + edge, bottom + edge},
                                   {},
                                   {},
                                   run.sprite,
                                   run.color,
                                   false});
            piece.width = edge + fontSize * 0.1f;
            pieces.push_back(std::move(piece));
            continue;
        }
        size_t index = 0;
        char32_t previous = 0;
        while (index < run.text.size()) {
            const char32_t code = NextCodepoint(run.text, index);
            const bool space = code == ' ' || code == '\t';
            if (pieces.empty() || pieces.back().space != space || pieces.back().lineBreak ||
                (!pieces.back().quads.empty() && !pieces.back().quads.back().sprite.empty())) {
                pieces.push_back({{}, 0.0f, space, false});
                previous = 0;
            }
            Piece& piece = pieces.back();
            const Glyph* glyph = font.Find(code == '\t' ? U' ' : code);
            if (glyph == nullptr) continue;
            if (previous != 0) piece.width += font.Kerning(previous, code) * scale;
            if (glyph->size.x > 0.0f) {
                const glm::vec2 topLeft{piece.width + glyph->offset.x * scale, -glyph->offset.y * scale};
                const glm::vec2 size = glyph->size * scale;
                piece.quads.push_back({{topLeft.x, topLeft.y - size.y},
                                       {topLeft.x + size.x, topLeft.y},
                                       {glyph->uvMin.x, glyph->uvMax.y},
                                       {glyph->uvMax.x, glyph->uvMin.y},
                                       "",
                                       run.color,
                                       run.bold});
            }
            piece.width += glyph->advance * scale * (code == '\t' ? 4.0f : 1.0f);
            previous = code;
        }
    }
    return pieces;
}

struct Line {
    std::vector<const Piece*> pieces;
    float width = 0.0f;
};

std::vector<Line> Wrap(const std::vector<Piece>& pieces, float maxWidth) {
    std::vector<Line> lines(1);
    for (const Piece& piece : pieces) {
        if (piece.lineBreak) {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        if (!piece.space && !line.pieces.empty() && line.width + piece.width > maxWidth + 0.01f) {
            // Drop the spaces at the end of the full line.
            while (!line.pieces.empty() && line.pieces.back()->space) {
                line.width -= line.pieces.back()->width;
                line.pieces.pop_back();
            }
            lines.emplace_back();
        }
        Line& target = lines.back();
        if (piece.space && target.pieces.empty() && lines.size() > 1) continue;
        target.pieces.push_back(&piece);
        target.width += piece.width;
    }
    for (Line& line : lines) {
        while (!line.pieces.empty() && line.pieces.back()->space) {
            line.width -= line.pieces.back()->width;
            line.pieces.pop_back();
        }
    }
    return lines;
}

}  // namespace

TextLayoutResult LayoutText(const Font& font, const std::vector<TextRun>& runs, float fontSize, glm::vec2 box,
                            engine::TextAlignment alignment) {
    TextLayoutResult result;
    if (fontSize <= 0.0f) return result;
    // Shrinking stops at a third of the size unless a single word is still wider than the box:
    // then it goes on so that nothing runs out of it.
    const float readable = fontSize / 3.0f;
    const float minimum = fontSize / 12.0f;
    float size = fontSize;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    for (;;) {
        const float scale = size / Font::kBakeSize;
        pieces = Pieces(font, runs, scale, size);
        lines = Wrap(pieces, box.x);
        float widest = 0.0f;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        const float height = static_cast<float>(lines.size()) * size * kLineSpacing;
        const bool fitsWidth = widest <= box.x + 0.5f;
        const bool fits = fitsWidth && height <= box.y * 1.15f + 0.5f;
        if (fits || size <= minimum || (size <= readable && fitsWidth)) {
            result.size = {widest, height};
            break;
        }
        size = std::max(minimum, size * 0.9f);
    }
    result.fontSize = size;
    result.lines = static_cast<int>(lines.size());
    const float lineHeight = size * kLineSpacing;
    const float scale = size / Font::kBakeSize;
    // The block's cap height sits centred: ascent and descent of the font per line.
    const float ascent = font.Ascent() * scale;
    const float descent = font.Descent() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + ascent + descent;
    float baseline = box.y * 0.5f + blockHeight * 0.5f - ascent;
    for (const Line& line : lines) {
        float x = 0.0f;
        switch (alignment) {
            case engine::TextAlignment::Left:
                x = 0.0f;
                break;
            case engine::TextAlignment::Center:
                x = (box.x - line.width) * 0.5f;
                break;
            case engine::TextAlignment::Right:
                x = box.x - line.width;
                break;
        }
        for (const Piece* piece : line.pieces) {
            for (TextQuad quad : piece->quads) {
                quad.min += glm::vec2(x, baseline);
                quad.max += glm::vec2(x, baseline);
                result.quads.push_back(std::move(quad));
            }
            x += piece->width;
        }
        baseline -= lineHeight;
    }
    return result;
}

}  // namespace render
