/*
 * Starts the picture cache and the game load before opening the window on the calling thread, then
 * joins the results into one WindowedGame. The three time marks share one start, so they overlap
 * and do not add up.
 */
#include "app/WindowedGame.h"

#include <chrono>
#include <future>
#include <utility>

#include "render/UiPictures.h"
#include "render/Window.h"

namespace app {

WindowedGame StartWindowedGame(const RuntimeOptions& options, const WindowHostOptions& window) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto since = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    auto pictures = render::UiPictures::Prepare(WindowHost::PicturesCache(options.dataDirectory),
                                                WindowHost::ShippedPictures());
    // Written on the loading thread and read only after runtime.get(), which orders the two
    // accesses. It is declared before the future so that it outlives the thread using it.
    double loaded = 0.0;
    auto runtime = std::async(std::launch::async, [&options, &loaded, &since] {
        auto game = std::make_unique<GameRuntime>(options);
        loaded = since();
        return game;
    });
    // Should the window fail, the future waits for the game's thread before the error leaves.
    std::unique_ptr<render::Window> opened = WindowHost::OpenWindow(window);
    WindowedGame game;
    game.times.window = since();
    game.runtime = runtime.get();
    game.times.game = loaded;
    game.host = std::make_unique<WindowHost>(*game.runtime, window, std::move(opened), std::move(pictures));
    game.times.ready = since();
    return game;
}

}  // namespace app
