/*
 * Turns a font file into a one-channel distance-field atlas, with the metrics and kerning needed
 * to lay out text from it. The constructor does all the work: it builds a cache key from the
 * file's bytes, tries to restore a stored result through Deserialize, and otherwise runs Bake and
 * stores what Serialize gives. After that the maps and the atlas no longer change, so Find and
 * Kerning are plain lookups. Serialize and Deserialize must agree field by field, since the blob
 * is read back in the order it was written.
 */
#include "render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace render {

namespace {

constexpr int kPadding = 5;             // pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;  // field value on the outline
// Field steps per pixel of distance: 128 / 5 = 25.6, so the value falls from 128 on the outline to
// 0 just at the padding's outer edge, 5 pixels out.
constexpr float kDistanceScale = 128.0f / kPadding;

std::vector<char32_t> Codepoints() {
    std::vector<char32_t> codes;
    for (char32_t c = 32; c < 127; ++c) codes.push_back(c);
    // Starts at 160 because 127 to 159 are control codes with nothing to draw.
    for (char32_t c = 160; c < 256; ++c) codes.push_back(c);
    // Latin Extended-A (Turkish, Polish, Czech…) and Cyrillic, for the languages the texts come in.
    for (char32_t c = 0x100; c < 0x180; ++c) codes.push_back(c);
    for (char32_t c = 0x400; c < 0x460; ++c) codes.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2191, 0x2193,
                       0x2190, 0x2192, 0x2605, 0x2713, 0x00D7, 0xFFFD})
        codes.push_back(c);
    return codes;
}

}  // namespace

Font::Font(const std::filesystem::path& file, const BakedCache& cache) {
    // The font by its bytes, not its file's time: the browser's copy of it is dated by the page's
    // load, and the glyphs baked at build time must still be its own.
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) throw std::runtime_error("cannot read the font " + file.string());
    // This file's own compile time too: the glyph set is chosen here, and a change to it must not
    // read glyphs baked by the code before.
    const std::string key = BakedCache::BuildKey() + " " + __DATE__ + " " + __TIME__ + " " +
                            std::filesystem::absolute(file).string() + " " + std::to_string(bytes.size()) +
                            " " + std::to_string(BakedCache::Checksum(bytes));
    constexpr std::string_view kCacheName = "font.bin";
    // A missing entry and one that Deserialize rejects end the same way: the font is baked again
    // and the result written under this key.
    if (const auto cached = cache.Read(kCacheName, key); cached && Deserialize(*cached)) return;
    Bake(file);
    cache.Write(kCacheName, key, Serialize());
}

std::vector<uint8_t> Font::Serialize() const {
    BlobWriter writer;
    writer.Put(_width);
    writer.Put(_height);
    writer.Put(_ascent);
    writer.Put(_descent);
    writer.Put(_lineGap);
    writer.Put(static_cast<uint64_t>(_glyphs.size()));
    // The map's order is arbitrary, which does no harm: each glyph travels with its own code.
    for (const auto& [code, glyph] : _glyphs) {
        writer.Put(code);
        writer.Put(glyph);
    }
    writer.Put(static_cast<uint64_t>(_kerning.size()));
    for (const auto& [pair, kern] : _kerning) {
        writer.Put(pair);
        writer.Put(kern);
    }
    writer.PutBytes(_atlas);
    return writer.data;
}

// Reads everything into locals first and assigns the members only once the whole blob has passed.
// After a false return the members still hold their defaults, which Bake relies on: it takes the
// atlas width from _width.
bool Font::Deserialize(const std::vector<uint8_t>& data) {
    BlobReader reader(data);
    const int width = reader.Get<int>();
    const int height = reader.Get<int>();
    const float ascent = reader.Get<float>(), descent = reader.Get<float>(), lineGap = reader.Get<float>();
    std::unordered_map<char32_t, Glyph> glyphs;
    const auto glyphCount = reader.Get<uint64_t>();
    // Checking the reader on every round keeps a damaged count from running the loop on after the
    // data has failed.
    for (uint64_t i = 0; i < glyphCount && reader.Ok(); ++i) {
        const auto code = reader.Get<char32_t>();
        glyphs[code] = reader.Get<Glyph>();
    }
    std::unordered_map<uint64_t, float> kerning;
    const auto kernCount = reader.Get<uint64_t>();
    for (uint64_t i = 0; i < kernCount && reader.Ok(); ++i) {
        const auto pair = reader.Get<uint64_t>();
        kerning[pair] = reader.Get<float>();
    }
    std::vector<uint8_t> atlas = reader.GetBytes();
    // The sizes are tested for being positive before they are multiplied as size_t. A 1024 by 512
    // atlas must bring exactly 524288 bytes, one per pixel.
    if (!reader.Ok() || width <= 0 || height <= 0 || atlas.size() != static_cast<size_t>(width) * height)
        return false;
    _width = width;
    _height = height;
    _ascent = ascent;
    _descent = descent;
    _lineGap = lineGap;
    _glyphs = std::move(glyphs);
    _kerning = std::move(kerning);
    _atlas = std::move(atlas);
    return true;
}

void Font::Bake(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + file.string());
    // stbtt_fontinfo keeps a pointer into these bytes instead of a copy, so _file must stay
    // unchanged until the last stbtt call below.
    _file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // stb_truetype trusts its input, so only files that start like a font reach it.
    const bool fontTag =
        _file.size() >= 12 && (std::equal(_file.begin(), _file.begin() + 4, "\x00\x01\x00\x00") ||
                               std::equal(_file.begin(), _file.begin() + 4, "true") ||
                               std::equal(_file.begin(), _file.begin() + 4, "OTTO"));
    stbtt_fontinfo info;
    if (!fontTag || !stbtt_InitFont(&info, _file.data(), stbtt_GetFontOffsetForIndex(_file.data(), 0)))
        throw std::runtime_error("not a TrueType font: " + file.string());

    // Scales the em square, not ascent to descent, to kBakeSize pixels. The glyph and line metrics
    // are multiplied by the same factor and so share one unit.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * scale;
    // Font files give the descent as a negative number below the baseline; it is kept here as a
    // positive distance.
    _descent = static_cast<float>(-descent) * scale;
    _lineGap = static_cast<float>(lineGap) * scale;

    // Packed into rows of the atlas's width, as tall as the glyphs need (a power of two).
    constexpr int kMaxHeight = 4096;
    // Reserved at the greatest height, because the height needed is known only after packing. The
    // zeros between glyphs read as far outside any outline.
    std::vector<uint8_t> packed(static_cast<size_t>(_width) * kMaxHeight, 0);
    struct Placed {
        char32_t code;
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    // The pen of the packer. It starts one pixel in and moves one pixel further than each glyph's
    // size, so neighbours never touch and filtering does not mix them.
    int x = 1, y = 1, rowHeight = 0;
    const std::vector<char32_t> codes = Codepoints();
    for (char32_t code : codes) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(code));
        if (index == 0 && code != 0xFFFD) continue;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        Glyph glyph;
        glyph.advance = static_cast<float>(advance) * scale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* field =
            stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
        // No field comes back for a glyph without an outline, such as the space. It is still
        // stored below, with its advance and a size of zero.
        if (field != nullptr) {
            // Starts a new row when the glyph and its gap do not fit: at x = 1000 a glyph 30 wide
            // would need 1031 of 1024 pixels.
            if (x + w + 1 > _width) {
                x = 1;
                y += rowHeight + 1;
                rowHeight = 0;
            }
            if (y + h + 1 > kMaxHeight) {
                stbtt_FreeSDF(field, nullptr);
                break;  // the atlas is full; the remaining marks fall back to the replacement glyph
            }
            for (int row = 0; row < h; ++row)
                for (int column = 0; column < w; ++column)
                    packed[static_cast<size_t>(y + row) * _width + x + column] = field[row * w + column];
            stbtt_FreeSDF(field, nullptr);
            glyph.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
            glyph.size = {static_cast<float>(w), static_cast<float>(h)};
            placed.push_back({code, x, y, w, h});
            x += w + 1;
            rowHeight = std::max(rowHeight, h);
        }
        _glyphs[code] = glyph;
    }
    // Doubles from 64 until the last row fits: rows ending at 545 need 546 pixels and get 1024.
    _height = 64;
    while (_height < y + rowHeight + 1 && _height < kMaxHeight) _height *= 2;
    // Rows lie one after another at a stride of _width, so cutting the tail removes only unused
    // rows and moves nothing.
    packed.resize(static_cast<size_t>(_width) * _height);
    _atlas = std::move(packed);
    // Texture coordinates wait for this second pass because they divide by the final height.
    for (const Placed& glyph : placed) {
        Glyph& out = _glyphs[glyph.code];
        out.uvMin = {static_cast<float>(glyph.x) / _width, static_cast<float>(glyph.y) / _height};
        out.uvMax = {static_cast<float>(glyph.x + glyph.w) / _width,
                     static_cast<float>(glyph.y + glyph.h) / _height};
    }
    // Kerning among the letters and digits that labels mostly show.
    for (char32_t left = 32; left < 127; ++left) {
        for (char32_t right = 32; right < 127; ++right) {
            const int kern =
                stbtt_GetCodepointKernAdvance(&info, static_cast<int>(left), static_cast<int>(right));
            // The pair's key holds the left code in the upper 32 bits and the right one in the
            // lower, as Kerning builds it. Zero is not stored, since a missing pair already means
            // zero.
            if (kern != 0)
                _kerning[(static_cast<uint64_t>(left) << 32) | right] = static_cast<float>(kern) * scale;
        }
    }
    _file.clear();
    _file.shrink_to_fit();
}

// Gives null when neither the code nor U+FFFD is in the map, so a caller must check. The pointer
// belongs to the font and lasts as long as it does.
const Glyph* Font::Find(char32_t codepoint) const {
    auto found = _glyphs.find(codepoint);
    if (found != _glyphs.end()) return &found->second;
    found = _glyphs.find(0xFFFD);
    return found != _glyphs.end() ? &found->second : nullptr;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (_kerning.empty()) return 0.0f;
    const auto found = _kerning.find((static_cast<uint64_t>(left) << 32) | right);
    return found != _kerning.end() ? found->second : 0.0f;
}

}  // namespace render
