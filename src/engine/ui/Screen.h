#pragma once

namespace engine {

// The size of what the game is drawn into, in pixels (portrait by default). Headless it stays
// at the reference size; the window sets it as it resizes.
struct Screen {
    int Width = 1080;
    int Height = 1920;
    float Dpi = 160.0f;
};

}  // namespace engine
