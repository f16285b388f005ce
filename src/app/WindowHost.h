#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "app/HeadlessHost.h"
#include "app/driver/DriverHost.h"
#include "render/RenderScale.h"

namespace render {
class Framebuffer;
class Renderer;
class Window;
struct UiPictures;
}  // namespace render

namespace app {

class DriverSession;
class GameRuntime;

struct WindowHostOptions {
    int width = 540;  // the window in screen coordinates, or the offscreen picture in pixels
    int height = 960;
    bool offscreen = false;  // a hidden window drawing into a picture of exactly width × height
};

// Runs the game with a renderer: in a window on the real clock, or offscreen for screenshots and a
// rendering driver. Each frame: window events → input → the game's frame → drawing.
class WindowHost final : public DriverHost {
public:
    // Throws std::runtime_error when no window with OpenGL 3.3 can be opened.
    WindowHost(GameRuntime& runtime, const WindowHostOptions& options);
    // With a window opened beforehand for these options (OpenWindow) and the renderer's pictures
    // on their way (render::UiPictures::Prepare).
    WindowHost(GameRuntime& runtime, const WindowHostOptions& options, std::unique_ptr<render::Window> window,
               std::future<render::UiPictures> pictures);
    // The window these options ask for, its OpenGL context current on the calling thread.
    static std::unique_ptr<render::Window> OpenWindow(const WindowHostOptions& options);
    // Where the renderer's pictures are kept for a game whose save is in `dataDirectory`.
    static std::filesystem::path PicturesCache(const std::filesystem::path& dataDirectory);
    // Where the build baked the same pictures: `baked/` beside the executable (empty if unknown).
    static std::filesystem::path ShippedPictures();
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs frames until the window closes, `stop` turns true, or `frames` frames ran (0: no limit),
    // paced to the game's target frame rate on a real clock.
    void Run(long frames, const std::atomic<bool>& stop);
    // One frame: events, the game, drawing (shown in a window, kept offscreen).
    void Frame();
    // Writes the last drawn frame as a PNG. Throws std::runtime_error when it cannot.
    void Screenshot(const std::filesystem::path& file);

    // Adds `screenshot FILE` to a driver session.
    void AddDriverCommands(DriverSession& session);

    // DriverHost: a rendering driver draws every frame it steps.
    void StepFrame() override { Frame(); }
    double FrameStep() const override { return _headless.FrameStep(); }
    engine::Json State() override { return _headless.State(); }
    engine::PrefsStore& Prefs() override { return _headless.Prefs(); }
    void Reload() override { _headless.Reload(); }
    void SetCalendarNow(const std::string& localIso) override { _headless.SetCalendarNow(localIso); }

private:
    void FeedInput();

    GameRuntime& _runtime;
    HeadlessHost _headless;
    WindowHostOptions _options;
    std::unique_ptr<render::Window> _window;
    std::unique_ptr<render::Renderer> _renderer;
    std::unique_ptr<render::Framebuffer> _target;  // offscreen only
    int _drawnWidth = 0, _drawnHeight = 0;         // of the last frame
    bool _drawn = false;
    render::RenderScale _scale{0.6f, 1.0f};  // of the window's world, by its frame times and the setting
};

}  // namespace app
