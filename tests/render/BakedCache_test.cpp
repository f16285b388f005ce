/*
 * Checks that baked data comes back unchanged or not at all. The tests write entries under a file
 * name and a build key, then read them with another key, after damage, from a shipped folder or
 * without any folder. The pixel run packing is tested on its own with a round trip and with
 * damaged input. The last test runs the real users, Font and SpriteAtlas, twice on one folder: the
 * first pair fills it and the second must match it exactly.
 */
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
    // The "cache" folder does not exist yet, so the first read has to be a plain miss and the
    // first write has to create it.
    const BakedCache cache(std::filesystem::path(directory.Path()) / "cache");
    EXPECT_FALSE(cache.Read("icons.bin", "build 1"));
    cache.Write("icons.bin", "build 1", Bytes("the pixels"));
    EXPECT_EQ(cache.Read("icons.bin", "build 1"), Bytes("the pixels"));
    EXPECT_FALSE(cache.Read("icons.bin", "build 2"));

    const std::filesystem::path file = std::filesystem::path(directory.Path()) / "cache" / "icons.bin";
    // Taken once while the file is intact. It stays right in the loop below because each round
    // writes the same key and data again.
    const auto size = std::filesystem::file_size(file);
    struct Damage {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Damage> damages{
        {"a flipped byte of the data",
         [&] {
             // Opening for reading as well as writing keeps the rest of the file; writing alone
             // would truncate it to nothing.
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(static_cast<std::streamoff>(size) - 12);
             out.put('X');
         }},
        {"a cut-off file", [&] { std::filesystem::resize_file(file, size / 2); }},
        {"an empty file", [&] { std::filesystem::resize_file(file, 0); }},
    };
    for (const Damage& damage : damages) {
        // Restores an intact file first, so that each kind of damage is judged alone and not on
        // top of the previous one. This write must also replace a broken file that is already
        // there.
        cache.Write("icons.bin", "build 1", Bytes("the pixels"));
        damage.apply();
        EXPECT_FALSE(cache.Read("icons.bin", "build 1")) << damage.what;
    }
    // Without a directory nothing is kept.
    const BakedCache none;
    none.Write("icons.bin", "build 1", Bytes("the pixels"));
    EXPECT_FALSE(none.Read("icons.bin", "build 1"));
}

// What the build baked is read first and never written; a stale one falls back to the save's cache.
TEST(BakedCache, TheShippedFolderIsReadFirstAndNeverWritten) {
    testsupport::TempDir directory("hotel-baked");
    const std::filesystem::path shipped = std::filesystem::path(directory.Path()) / "shipped";
    const std::filesystem::path kept = std::filesystem::path(directory.Path()) / "cache";
    // The shipped folder is filled through a cache that has it as its own folder, since a cache
    // given it as the second argument does not write there.
    BakedCache(shipped).Write("icons.bin", "build 1", Bytes("baked"));
    const BakedCache cache(kept, shipped);
    EXPECT_EQ(cache.Read("icons.bin", "build 1"), Bytes("baked"));
    // A hit in the shipped folder is not copied into the kept one.
    EXPECT_FALSE(std::filesystem::exists(kept / "icons.bin"));

    // Another build's key: the shipped file is a miss, and what is made goes beside the save only.
    EXPECT_FALSE(cache.Read("icons.bin", "build 2"));
    cache.Write("icons.bin", "build 2", Bytes("painted"));
    EXPECT_EQ(cache.Read("icons.bin", "build 2"), Bytes("painted"));
    // Read through a separate cache on the shipped folder, to show that the write for build 2 left
    // its file alone.
    EXPECT_EQ(BakedCache(shipped).Read("icons.bin", "build 1"), Bytes("baked"));
}

TEST(BakedCache, PixelRunsGiveBackThePictureAndNothingFromDamagedRuns) {
    // Long flat runs, single pixels between them, a run of two (kept as it is) and a run at the end.
    std::vector<uint8_t> pixels;
    // Appends the pixel's lowest byte first: 0x12345678 becomes 78 56 34 12.
    const auto put = [&](uint32_t pixel, int times) {
        for (int i = 0; i < times; ++i)
            for (int byte = 0; byte < 4; ++byte) pixels.push_back(static_cast<uint8_t>(pixel >> (8 * byte)));
    };
    put(0, 1000);
    put(0xFF00FF80u, 1);
    put(0x12345678u, 2);
    put(0xFFFFFFFFu, 1);
    put(0, 5);
    put(0xABCDEF01u, 300);
    const std::vector<uint8_t> runs = PackPixelRuns(pixels);
    // The picture has 1000 + 1 + 2 + 1 + 5 + 300 = 1309 pixels, or 5236 bytes, so the packed form
    // must stay below 261 bytes.
    EXPECT_LT(runs.size(), pixels.size() / 20);
    EXPECT_EQ(UnpackPixelRuns(runs, pixels.size()), pixels);
    EXPECT_EQ(UnpackPixelRuns(PackPixelRuns({}), 0), std::vector<uint8_t>{});

    // Four bytes are one pixel. The expected size has to match exactly, so runs that are one pixel
    // short or one too long give nothing.
    EXPECT_FALSE(UnpackPixelRuns(runs, pixels.size() + 4)) << "too few pixels";
    EXPECT_FALSE(UnpackPixelRuns(runs, pixels.size() - 4)) << "too many pixels";
    EXPECT_FALSE(UnpackPixelRuns(std::vector<uint8_t>(runs.begin(), runs.end() - 2), pixels.size()))
        << "cut off";
    std::vector<uint8_t> huge = runs;
    huge[3] = 0x7F;  // the first record's count far past the picture
    EXPECT_FALSE(UnpackPixelRuns(huge, pixels.size()));
}

TEST(BakedCache, AFontAndIconsReadBackAreTheOnesMadeAtTheFirstLaunch) {
    testsupport::TempDir directory("hotel-baked");
    const BakedCache cache(directory.Path());
    // The folder is empty at this point, so this font and the atlas below do the full work and
    // leave their files behind.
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
    // Without this, a font with no kerning for the pair would pass the comparison above as zero
    // against zero.
    EXPECT_NE(made.Kerning('A', 'V'), 0.0f);
    // The last two characters lie outside ASCII, so their glyphs must survive the round trip as
    // well. The comparisons are exact, since stored floats should come back bit for bit.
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
    // The smallest level is a single pixel of four bytes.
    EXPECT_EQ(loaded.Mipmaps().back().size(), 4u);
    EXPECT_EQ(loaded.Mipmaps(), painted.Mipmaps());
}

}  // namespace
}  // namespace render
