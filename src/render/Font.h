#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "render/BakedCache.h"

namespace render {

// One glyph of the atlas: where it sits in the texture and how it stands on the baseline, in
// pixels of the size the atlas was made at.
struct Glyph {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 offset{0.0f};  // of the bitmap's top left from the pen, y down
    glm::vec2 size{0.0f};    // of the bitmap
    float advance = 0.0f;
};

// A TrueType font baked once into a signed-distance atlas (one channel), so that text stays sharp
// at every size and bold is a thicker threshold: Latin-1 and Extended-A, Cyrillic and the usual
// typographic marks.
class Font {
public:
    static constexpr float kBakeSize = 40.0f;  // pixels per em in the atlas

    // Throws std::runtime_error naming the file when it cannot be read or is not a font. The baked
    // glyphs come from the cache when it holds them for this build and this very font file; else
    // they are rasterised and stored there.
    explicit Font(const std::filesystem::path& file, const BakedCache& cache = BakedCache());

    const Glyph* Find(char32_t codepoint) const;
    // Kerning between two code points, in atlas pixels.
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const { return _ascent; }    // atlas pixels above the baseline
    float Descent() const { return _descent; }  // below it, positive
    float LineGap() const { return _lineGap; }

    int AtlasWidth() const { return _width; }
    int AtlasHeight() const { return _height; }
    const std::vector<uint8_t>& Atlas() const { return _atlas; }

private:
    void Bake(const std::filesystem::path& file);
    std::vector<uint8_t> Serialize() const;
    bool Deserialize(const std::vector<uint8_t>& data);

    std::vector<uint8_t> _file;
    std::vector<uint8_t> _atlas;
    int _width = 1024, _height = 1024;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, float> _kerning;
    float _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace render
