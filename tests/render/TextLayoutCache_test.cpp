/*
 * Checks a cache of laid-out texts through its counters: asking again with unchanged text and box
 * must not raise LayoutCount, each changed input must raise it by exactly one, and a text that is
 * no longer asked for must drop out of Size. Frames are played by calling Layout and then
 * EndFrame. The caches of both tests are built on one shared font.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/ui/Text.h"
#include "render/Font.h"
#include "render/TextLayoutCache.h"

namespace render {
namespace {

// Built on the first call and kept until the program ends, so the reference handed to each cache
// outlives it.
const Font& DejaVu() {
    static const Font font(HOTEL_FONT_FILE);
    return font;
}

TEST(TextLayoutCache, LaysATextOutAgainOnlyWhenWhatItShowsChanged) {
    TextLayoutCache cache(DejaVu());
    engine::Text text;
    text.SetText("Buy a new room");
    const glm::vec2 box{400.0f, 80.0f};
    const TextLayoutResult first = cache.Layout(text, box);
    ASSERT_FALSE(first.quads.empty());
    for (int frame = 0; frame < 5; ++frame) {
        cache.Layout(text, box);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.LayoutCount(), 1u);

    // Each change of an input is a new layout, and the new layout is what it shows.
    struct Change {
        const char* what;
        void (*apply)(engine::Text&, glm::vec2&);
    };
    const Change changes[] = {
        {"text", [](engine::Text& t, glm::vec2&) { t.SetText("Upgrade the room"); }},
        {"size", [](engine::Text& t, glm::vec2&) { t.FontSize = 48.0f; }},
        {"colour", [](engine::Text& t, glm::vec2&) { t.Color = glm::vec4(1, 0, 0, 1); }},
        {"weight", [](engine::Text& t, glm::vec2&) { t.Bold = true; }},
        {"alignment", [](engine::Text& t, glm::vec2&) { t.Alignment = engine::TextAlignment::Left; }},
        {"box", [](engine::Text&, glm::vec2& b) { b = glm::vec2(120.0f, 80.0f); }},
    };
    glm::vec2 changedBox = box;
    uint64_t layouts = cache.LayoutCount();
    for (const Change& change : changes) {
        // Taken as a copy, because the next Layout call may replace the cached result and both
        // sides would then compare equal. The call itself finds the inputs of the previous step
        // unchanged and so adds nothing to the count.
        const TextLayoutResult before = cache.Layout(text, changedBox);
        change.apply(text, changedBox);
        const TextLayoutResult& after = cache.Layout(text, changedBox);
        // The changes pile up on one text, so each step differs from the last by a single input;
        // starting from 1, the sixth step expects 7.
        EXPECT_EQ(cache.LayoutCount(), ++layouts) << change.what;
        const bool differs = after.quads.size() != before.quads.size() || after.lines != before.lines ||
                             after.fontSize != before.fontSize ||
                             (!after.quads.empty() && (after.quads[0].min != before.quads[0].min ||
                                                       after.quads[0].color != before.quads[0].color ||
                                                       after.quads[0].bold != before.quads[0].bold));
        EXPECT_TRUE(differs) << change.what;
    }
}

TEST(TextLayoutCache, ForgetsTextsNoLongerDrawn) {
    TextLayoutCache cache(DejaVu());
    engine::Text kept, gone;
    kept.SetText("12");
    gone.SetText("34");
    cache.Layout(kept, {100.0f, 50.0f});
    cache.Layout(gone, {100.0f, 50.0f});
    // The loop runs for three times the retention, during which one text is asked for in each
    // frame and the other in none. The final count of 2 also shows that the surviving entry was
    // never laid out again.
    for (uint64_t frame = 0; frame < 3 * TextLayoutCache::kKeptFrames; ++frame) {
        cache.Layout(kept, {100.0f, 50.0f});
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.LayoutCount(), 2u);
}

}  // namespace
}  // namespace render
