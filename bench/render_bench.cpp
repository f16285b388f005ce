// Frame time of the first hotel with every place bought, drawn into an offscreen target of the
// argument's size (a phone's 1080×1920 and half of it): the game's frame and the drawing, finished (glFinish)
// so a software driver's queued work counts. Needs a display (run it under xvfb-run on a machine without
// one).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/GameRuntime.h"
#include "app/WindowHost.h"
#include "app/WindowedGame.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "render/Gl.h"
#include "render/Window.h"

#include <GLFW/glfw3.h>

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

// CPU time of the whole process so far, all threads.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// A save of hotel 1 at its top level with every place bought.
void WriteFullyBoughtSave(const fs::path& data) {
    std::vector<std::string> ids;
    int maxLevel = 1;
    {
        app::GameRuntime runtime(Options(data));
        // The places are listed once the hotel is loaded and playing, not in the first frames.
        for (int frame = 0; frame < 600; ++frame) {
            runtime.Frame();
            const engine::Json state = runtime.State();
            if (state.value("playing", false) && state.contains("places") && !state["places"].empty()) break;
        }
        const engine::Json state = runtime.State();
        if (!state.contains("places") || state["places"].empty())
            throw std::runtime_error("the first hotel listed no places to buy");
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
        const int width = static_cast<int>(state.range(0));
        const int height = static_cast<int>(state.range(1));
        app::WindowHost host(runtime,
                             app::WindowHostOptions{.width = width, .height = height, .offscreen = true});
        // Let guests arrive and the hotel fill before measuring.
        for (int frame = 0; frame < 900; ++frame) host.Frame();
        std::vector<double> milliseconds;
        const double cpuStart = ProcessCpuMilliseconds();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            host.Frame();
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        const double cpu = ProcessCpuMilliseconds() - cpuStart;
        // RENDER_BENCH_PICTURE=DIR keeps the last frame of each size, to look at what was measured.
        if (const char* folder = std::getenv("RENDER_BENCH_PICTURE"); folder != nullptr && *folder != '\0')
            host.Screenshot(fs::path(folder) /
                            ("frame-" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
        std::sort(milliseconds.begin(), milliseconds.end());
        if (!milliseconds.empty()) {
            state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
            state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
            // The work of every thread, the software renderer's included: steadier than the time
            // on a loaded machine, where the renderer's threads wait for a core.
            state.counters["cpu_ms"] = cpu / static_cast<double>(milliseconds.size());
        }
        const engine::Json snapshot = runtime.State();
        state.counters["places"] =
            snapshot.contains("places") ? static_cast<double>(snapshot["places"].size()) : 0.0;
        double bought = 0.0;
        if (snapshot.contains("places"))
            for (const engine::Json& place : snapshot["places"])
                bought += place.value("bought", false) ? 1.0 : 0.0;
        state.counters["bought"] = bought;
    }
    fs::remove_all(data);
}
BENCHMARK(BM_FrameOfHotelOneFullyBought)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// A launch in a window, from nothing to its first frame on the screen, as the game starts
// (app::StartWindowedGame): the save and content opened on one thread while the window and its
// OpenGL context open on this one, the renderer made, one frame run and drawn. Argument 1: the
// pictures the renderer keeps beside the save are there from an earlier launch (every launch after
// the first one); 0: they are not (the very first launch, or after an update of the game).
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
    std::vector<double> total, game, window, ready, frame;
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
        app::WindowedGame launch =
            app::StartWindowedGame(options, app::WindowHostOptions{.width = 540, .height = 960});
        const auto opened = Clock::now();
        launch.host->Frame();
        glFinish();
        const auto drawn = Clock::now();
        total.push_back(ms(start, drawn));
        game.push_back(launch.times.game);
        window.push_back(launch.times.window);
        ready.push_back(launch.times.ready);
        frame.push_back(ms(opened, drawn));
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["median_ms"] = median(total);
    state.counters["game_ms"] = median(game);          // save, content, boot scene (on their thread)
    state.counters["window_ms"] = median(window);      // the window and its GL context, meanwhile
    state.counters["ready_ms"] = median(ready);        // and the renderer with its pictures
    state.counters["first_frame_ms"] = median(frame);  // the frame and its drawing, finished
    fs::remove_all(data);
}
BENCHMARK(BM_WindowedBootToFirstFrame)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

// The floor under the launch: GLFW alone opening a 540×960 window with an OpenGL 3.3 core context
// (as render::Window asks for it), clearing it and showing it, finished. None of the game's code.
void BM_BareWindowAndContext(benchmark::State& state) {
    if (!render::Window::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> total, init, context, shown;
    for (auto _ : state) {
        // The virtual display sometimes refuses the first connection of a run: that attempt is
        // not timed.
        auto start = Clock::now();
        bool initialised = false;
        for (int attempt = 0; attempt < 20 && !initialised; ++attempt) {
            start = Clock::now();
            initialised = glfwInit() == GLFW_TRUE;
            if (!initialised) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!initialised) {
            state.SkipWithError("glfwInit failed");
            return;
        }
        const auto connected = Clock::now();
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
        GLFWwindow* window = glfwCreateWindow(540, 960, "bare", nullptr, nullptr);
        if (window == nullptr) {
            glfwTerminate();
            state.SkipWithError("no OpenGL 3.3 window");
            return;
        }
        glfwMakeContextCurrent(window);
        const auto created = Clock::now();
        glClearColor(0.6f, 0.8f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(window);
        glFinish();
        const auto done = Clock::now();
        total.push_back(ms(start, done));
        init.push_back(ms(start, connected));
        context.push_back(ms(connected, created));
        shown.push_back(ms(created, done));
        glfwDestroyWindow(window);
        glfwTerminate();
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["median_ms"] = median(total);
    state.counters["init_ms"] = median(init);        // glfwInit: the display connection
    state.counters["context_ms"] = median(context);  // the window and its context, made current
    state.counters["shown_ms"] = median(shown);      // a clear and a swap, finished
}
BENCHMARK(BM_BareWindowAndContext)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
