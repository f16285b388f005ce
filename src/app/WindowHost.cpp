#include "app/WindowHost.h"

#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "app/GameRuntime.h"
#include "app/PointerInput.h"
#include "app/driver/DriverArgs.h"
#include "app/driver/DriverSession.h"
#include "engine/Engine.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/ui/EventSystem.h"
#include "render/Framebuffer.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace app {

std::filesystem::path WindowHost::PicturesCache(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "cache";
}

std::filesystem::path WindowHost::ShippedPictures() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path() / "baked";
}

std::unique_ptr<render::Window> WindowHost::OpenWindow(const WindowHostOptions& options) {
    if (options.width <= 0 || options.height <= 0)
        throw std::runtime_error("the window needs a positive size");
    render::WindowOptions window;
    window.width = options.offscreen ? 64 : options.width;
    window.height = options.offscreen ? 64 : options.height;
    window.visible = !options.offscreen;
    return std::make_unique<render::Window>(window);
}

WindowHost::WindowHost(GameRuntime& runtime, const WindowHostOptions& options)
    : WindowHost(
          runtime, options, nullptr,
          // The renderer's pictures are kept beside the save, and read while the window opens.
          render::UiPictures::Prepare(PicturesCache(runtime.Options().dataDirectory), ShippedPictures())) {}

WindowHost::WindowHost(GameRuntime& runtime, const WindowHostOptions& options,
                       std::unique_ptr<render::Window> window, std::future<render::UiPictures> pictures)
    : _runtime(runtime), _headless(runtime), _options(options), _window(std::move(window)) {
    if (_window == nullptr) _window = OpenWindow(options);
    _renderer = std::make_unique<render::Renderer>(pictures.get());
    if (options.offscreen) _target = std::make_unique<render::Framebuffer>(options.width, options.height);
}

WindowHost::~WindowHost() {
    // GL objects go while their context is still current.
    _target.reset();
    _renderer.reset();
    _window.reset();
}

void WindowHost::FeedInput() {
    engine::EventSystem& events = _runtime.Engine().GetEventSystem();
    ForwardPointerEvents(events, _window->TakePointerEvents());
    // The game learns when the player comes back, to correct what ran on the calendar meanwhile.
    for (const bool focused : _window->TakeFocusChanges()) _runtime.Engine().APPLICATION_FOCUS.Raise(focused);
    // Offscreen there is no keyboard: the driver's own input stays as it set it.
    if (_target) return;
    for (engine::Key key : engine::kKeyValues) events.SetKeyDown(key, _window->IsKeyDown(key));
}

void WindowHost::Frame() {
    const auto start = std::chrono::steady_clock::now();
    _window->PollEvents();
    const int width = _target ? _target->Width() : _window->FramebufferWidth();
    const int height = _target ? _target->Height() : _window->FramebufferHeight();
    engine::Engine& engine = _runtime.Engine();
    if (width > 0 && height > 0) {
        engine.GetScreen().Width = width;
        engine.GetScreen().Height = height;
        engine.GetScreen().Dpi = 160.0f * _window->ContentScale();
    }
    FeedInput();
    _runtime.Frame();
    if (width <= 0 || height <= 0) return;  // minimised

    if (_target) {
        _target->WaitForFrame();  // one offscreen frame in flight at most
        _target->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Offscreen pictures are compared and measured: drawn at the setting's most, never lowered.
    engine::Screen& screen = engine.GetScreen();
    if (_target) _renderer->SetWorldScale(screen.WorldScaleMost);
    screen.WorldScale = _renderer->WorldScale();
    _renderer->Render(engine, width, height);
    _drawnWidth = width;
    _drawnHeight = height;
    // The audio opens once the first picture is up, so the window does not wait for it.
    if (!_drawn) engine.GetSound().Start();
    _drawn = true;
    if (_target) _target->EndFrame();
    if (!_target) {
        const int vsync = engine.GetTime().VSyncCount();
        _window->SetSwapInterval(vsync > 0 ? vsync : 0);
        _window->SwapBuffers();
        // A window that cannot keep its frame rate draws its world at fewer pixels until it can,
        // within the graphics setting's limits.
        const double work =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _renderer->SetWorldScale(FollowFrame(_scale, engine, work));
    }
}

void WindowHost::Run(long frames, const std::atomic<bool>& stop) {
    auto next = std::chrono::steady_clock::now();
    for (long frame = 0; (frames == 0 || frame < frames) && !stop && !_window->ShouldClose(); ++frame) {
        Frame();
        if (_target) continue;  // offscreen frames run as fast as they can
        const int rate = _runtime.Engine().GetTime().TargetFrameRate();
        next += std::chrono::microseconds(1'000'000 / (rate > 0 ? rate : 60));
        const auto now = std::chrono::steady_clock::now();
        if (next < now) next = now;  // a slow frame does not make the next ones rush
        std::this_thread::sleep_until(next);
    }
    if (_target) return;
    // The player is leaving with changes that cannot be saved: the window stays a few seconds to say
    // so, and where (the log says it too).
    if (_runtime.SaveBeforeQuit().empty()) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

void WindowHost::Screenshot(const std::filesystem::path& file) {
    if (!_drawn) Frame();
    if (_target) {
        _target->Bind();
        render::WritePng(file, _drawnWidth, _drawnHeight, render::ReadPixels(_drawnWidth, _drawnHeight));
        return;
    }
    // The window's picture went to the screen at the swap: draw the same frame again and read it
    // before the next swap.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _renderer->Render(_runtime.Engine(), _drawnWidth, _drawnHeight);
    glReadBuffer(GL_BACK);
    render::WritePng(file, _drawnWidth, _drawnHeight, render::ReadPixels(_drawnWidth, _drawnHeight));
}

void WindowHost::AddDriverCommands(DriverSession& session) {
    session.AddCommand("screenshot", [this](const DriverArgs& args) {
        args.RequireCount(1, 1, "usage: screenshot FILE");
        const std::filesystem::path file(args[0]);
        try {
            Screenshot(file);
        } catch (const std::runtime_error& error) {
            throw DriverError(error.what());
        }
        engine::Json reply = engine::Json::object();
        reply["file"] = file.string();
        reply["width"] = _drawnWidth;
        reply["height"] = _drawnHeight;
        return reply;
    });
}

}  // namespace app
