#pragma once

namespace engine {

// The size of what the game is drawn into, in pixels (portrait by default). Headless it stays
// at the reference size; the window sets it as it resizes.
struct Screen {
    int Width = 1080;
    int Height = 1920;
    float Dpi = 160.0f;
    // The shares of Width and Height the world may be drawn at (the panels are always whole): a host
    // with a renderer keeps within them, lower while frames run slow, and draws offscreen pictures at
    // the most. The graphics setting chooses them.
    float WorldScaleLeast = 0.6f;
    float WorldScaleMost = 1.0f;
    float WorldScale = 1.0f;  // what the world was last drawn at (headless: nothing is drawn, 1)
};

}  // namespace engine
