// Frame time of the first hotel with every place bought, drawn at 540×960 into an offscreen
// target: the game's frame and the drawing, finished (glFinish) so a software driver's queued work
// counts. Needs a display (run it under xvfb-run on a machine without one).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "app/WindowHost.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "render/Gl.h"
#include "render/Window.h"

namespace {

namespace fs = std::filesystem;

app::RuntimeOptions Options(const fs::path& data) {
    app::RuntimeOptions options;
    options.contentDirectory = HOTEL_CONTENT_DIR;
    options.dataDirectory = data;
    options.virtualClock = true;
    options.seed = 1;
    return options;
}

// A save of hotel 1 at its top level with every place bought.
void WriteFullyBoughtSave(const fs::path& data) {
    std::vector<std::string> ids;
    int maxLevel = 1;
    {
        app::GameRuntime runtime(Options(data));
        for (int frame = 0; frame < 5; ++frame) runtime.Frame();
        const engine::Json state = runtime.State();
        if (state.contains("places"))
            for (const engine::Json& place : state["places"]) ids.push_back(place["id"].get<std::string>());
        if (state.contains("places"))
            for (const engine::Json& place : state["places"])
                if (place.contains("area")) maxLevel = std::max(maxLevel, place["area"].get<int>() + 1);
    }
    auto store = engine::OpenPrefsStore(data);
    for (const std::string& id : ids) store->SetInt("IsPurchased" + id, 1);
    store->SetInt("HotelLvl1", maxLevel);
    store->Save();
}

void BM_FrameOfHotelOneFullyBought(benchmark::State& state) {
    if (!render::Window::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    char pattern[] = "/tmp/hotel-render-bench-XXXXXX";
    const fs::path data = mkdtemp(pattern);
    WriteFullyBoughtSave(data);
    {
        app::GameRuntime runtime(Options(data));
        app::WindowHost host(runtime, app::WindowHostOptions{.width = 540, .height = 960, .offscreen = true});
        // Let guests arrive and the hotel fill before measuring.
        for (int frame = 0; frame < 900; ++frame) host.Frame();
        std::vector<double> milliseconds;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            host.Frame();
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        if (!milliseconds.empty()) {
            state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
            state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
        }
        const engine::Json snapshot = runtime.State();
        state.counters["places"] =
            snapshot.contains("places") ? static_cast<double>(snapshot["places"].size()) : 0.0;
    }
    fs::remove_all(data);
}
BENCHMARK(BM_FrameOfHotelOneFullyBought)->Unit(benchmark::kMillisecond)->Iterations(300);

// A launch in a window, from nothing to its first frame on the screen: the save and content opened,
// the window and the renderer made, one frame run and drawn. Argument 1: the pictures the renderer
// keeps beside the save are there from an earlier launch (every launch after the first one);
// 0: they are not (the very first launch, or after an update of the game).
void BM_WindowedBootToFirstFrame(benchmark::State& state) {
    if (!render::Window::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const bool cached = state.range(0) != 0;
    char pattern[] = "/tmp/hotel-boot-bench-XXXXXX";
    const fs::path data = mkdtemp(pattern);
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> total, game, window, frame;
    if (cached) {
        app::RuntimeOptions options = Options(data);
        app::GameRuntime runtime(options);
        app::WindowHost host(runtime, app::WindowHostOptions{.width = 540, .height = 960});
    }
    for (auto _ : state) {
        if (!cached) fs::remove_all(data / "cache");
        const auto start = Clock::now();
        app::RuntimeOptions options = Options(data);
        options.virtualClock = false;
        app::GameRuntime runtime(options);
        const auto loaded = Clock::now();
        app::WindowHost host(runtime, app::WindowHostOptions{.width = 540, .height = 960});
        const auto opened = Clock::now();
        host.Frame();
        glFinish();
        const auto drawn = Clock::now();
        total.push_back(ms(start, drawn));
        game.push_back(ms(start, loaded));
        window.push_back(ms(loaded, opened));
        frame.push_back(ms(opened, drawn));
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["median_ms"] = median(total);
    state.counters["game_ms"] = median(game);          // save, content, boot scene
    state.counters["window_ms"] = median(window);      // window, GL context, renderer, its pictures
    state.counters["first_frame_ms"] = median(frame);  // the frame and its drawing, finished
    fs::remove_all(data);
}
BENCHMARK(BM_WindowedBootToFirstFrame)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
