#include "render/BakedCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "render/Font.h"
#include "render/SpriteAtlas.h"
#include "support/TempDir.h"

namespace render {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A cache file that is not exactly what this build wrote for this key is a miss, never a picture.
TEST(BakedCache, GivesBackOnlyWhatWasStoredUnderTheSameKeyAndIntact) {
    testsupport::TempDir directory("hotel-baked");
    const BakedCache cache(std::filesystem::path(directory.Path()) / "cache");
    EXPECT_FALSE(cache.Read("icons.bin", "build 1"));
    cache.Write("icons.bin", "build 1", Bytes("the pixels"));
    EXPECT_EQ(cache.Read("icons.bin", "build 1"), Bytes("the pixels"));
    EXPECT_FALSE(cache.Read("icons.bin", "build 2"));

    const std::filesystem::path file = std::filesystem::path(directory.Path()) / "cache" / "icons.bin";
    const auto size = std::filesystem::file_size(file);
    struct Damage {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Damage> damages{
        {"a flipped byte of the data",
         [&] {
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(static_cast<std::streamoff>(size) - 12);
             out.put('X');
         }},
        {"a cut-off file", [&] { std::filesystem::resize_file(file, size / 2); }},
        {"an empty file", [&] { std::filesystem::resize_file(file, 0); }},
    };
    for (const Damage& damage : damages) {
        cache.Write("icons.bin", "build 1", Bytes("the pixels"));
        damage.apply();
        EXPECT_FALSE(cache.Read("icons.bin", "build 1")) << damage.what;
    }
    // Without a directory nothing is kept.
    const BakedCache none;
    none.Write("icons.bin", "build 1", Bytes("the pixels"));
    EXPECT_FALSE(none.Read("icons.bin", "build 1"));
}

TEST(BakedCache, AFontAndIconsReadBackAreTheOnesMadeAtTheFirstLaunch) {
    testsupport::TempDir directory("hotel-baked");
    const BakedCache cache(directory.Path());
    const Font made(HOTEL_FONT_FILE, cache);
    const SpriteAtlas painted(cache);
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(directory.Path()) / "font.bin"));
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(directory.Path()) / "icons.bin"));

    const Font read(HOTEL_FONT_FILE, cache);
    EXPECT_EQ(read.Atlas(), made.Atlas());
    EXPECT_EQ(read.Ascent(), made.Ascent());
    EXPECT_EQ(read.Descent(), made.Descent());
    EXPECT_EQ(read.LineGap(), made.LineGap());
    EXPECT_EQ(read.Kerning('A', 'V'), made.Kerning('A', 'V'));
    EXPECT_NE(made.Kerning('A', 'V'), 0.0f);
    for (char32_t code : {U'a', U'W', U'0', U'€', U'é'}) {
        const Glyph* a = made.Find(code);
        const Glyph* b = read.Find(code);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->uvMin, b->uvMin);
        EXPECT_EQ(a->uvMax, b->uvMax);
        EXPECT_EQ(a->offset, b->offset);
        EXPECT_EQ(a->advance, b->advance);
    }

    const SpriteAtlas loaded(cache);
    EXPECT_EQ(loaded.Pixels(), painted.Pixels());
    EXPECT_EQ(loaded.Names(), painted.Names());
    ASSERT_EQ(loaded.Mipmaps().size(), 11u);  // 1024 × 1024 down to 1 × 1
    EXPECT_EQ(loaded.Mipmaps().back().size(), 4u);
    EXPECT_EQ(loaded.Mipmaps(), painted.Mipmaps());
}

}  // namespace
}  // namespace render
