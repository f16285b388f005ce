// Bakes the renderer's pictures (the icon atlas, the font's glyphs) into a folder at build time, so
// that the game reads them at every launch instead of painting them.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "render/UiPictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        // Whatever an older build left there is made again under this build's key.
        std::filesystem::remove_all(folder);
        render::UiPictures::Make(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot bake the pictures: %s\n", error.what());
        return 1;
    }
    for (const char* name : {"font.bin", "icons.bin"}) {
        if (!std::filesystem::is_regular_file(folder / name)) {
            std::fprintf(stderr, "cannot bake the pictures: %s was not written\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
