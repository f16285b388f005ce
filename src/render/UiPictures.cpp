#include "render/UiPictures.h"

#include "render/BakedCache.h"

namespace render {

UiPictures UiPictures::Make(const std::filesystem::path& cacheDirectory,
                            const std::filesystem::path& shipped) {
    const BakedCache cache(cacheDirectory, shipped);
    UiPictures pictures;
    pictures.font = std::make_unique<Font>(HOTEL_FONT_FILE, cache);
    pictures.sprites = std::make_unique<SpriteAtlas>(cache);
    return pictures;
}

std::future<UiPictures> UiPictures::Prepare(const std::filesystem::path& cacheDirectory,
                                            const std::filesystem::path& shipped) {
    return std::async(std::launch::async,
                      [cacheDirectory, shipped] { return Make(cacheDirectory, shipped); });
}

}  // namespace render
