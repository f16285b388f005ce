#pragma once

#include <memory>

#include "app/GameRuntime.h"
#include "app/WindowHost.h"

namespace app {

// A game in a window, started the quick way: the save, the content and the boot scene load on
// another thread while this one opens the window and its OpenGL context (GLFW wants those on the
// main thread), and the renderer's pictures come from their cache on a third.
struct WindowedGame {
    // Milliseconds from the start of StartWindowedGame.
    struct Times {
        double window = 0.0;  // the window and its context are open
        double game = 0.0;    // the game has loaded (on its own thread)
        double ready = 0.0;   // the renderer is made: the first frame can run
    };

    std::unique_ptr<GameRuntime> runtime;
    std::unique_ptr<WindowHost> host;  // after the runtime, so it goes first
    Times times;
};

// Throws what loading the game throws (engine::ContentError for broken content), or
// std::runtime_error when no window with OpenGL 3.3 can be opened.
WindowedGame StartWindowedGame(const RuntimeOptions& options, const WindowHostOptions& window);

}  // namespace app
