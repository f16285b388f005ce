#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "render/Font.h"
#include "render/SpriteAtlas.h"

namespace render {

// What the UI renderer draws from that is made on the CPU: the font's glyphs and the icon atlas.
// Making them needs no GL context, so a launch prepares them on another thread while the window
// opens.
struct UiPictures {
    std::unique_ptr<Font> font;
    std::unique_ptr<SpriteAtlas> sprites;

    // From the pictures baked at build time in `shipped`, else from the cache in `cacheDirectory`
    // when it holds them (neither: made every time).
    static UiPictures Make(const std::filesystem::path& cacheDirectory = {},
                           const std::filesystem::path& shipped = {});
    static std::future<UiPictures> Prepare(const std::filesystem::path& cacheDirectory,
                                           const std::filesystem::path& shipped = {});
};

}  // namespace render
