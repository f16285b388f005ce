#include "app/web/WebHost.h"

#include <chrono>

#include "app/GameRuntime.h"
#include "app/PointerInput.h"
#include "app/driver/InputCommands.h"
#include "app/driver/LocateCommand.h"
#include "app/web/WebSaveTransfer.h"
#include "engine/Engine.h"
#include "engine/Haptics.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebHaptics.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "render/UiPictures.h"
#include "render/web/WebCanvas.h"

namespace app {

WebHost::WebHost(GameRuntime& runtime) : _runtime(runtime), _driverHost(runtime), _driver(_driverHost) {
    AddInputCommands(_driver, runtime);
    AddLocateCommand(_driver, runtime);
    _canvas = std::make_unique<render::WebCanvas>();
    // The pictures baked at build time come in the page's bundle: nothing is painted at the start.
    _renderer = std::make_unique<render::Renderer>(render::UiPictures::Make({}, "/baked"));
    runtime.Engine().SetHaptics(std::make_unique<engine::WebHaptics>());
    runtime.Engine().SetSaveTransfer(std::make_unique<WebSaveTransfer>());
}

WebHost::~WebHost() {
    // GL objects go while their context is still current.
    _renderer.reset();
    _canvas.reset();
}

void WebHost::FeedInput() {
    engine::EventSystem& events = _runtime.Engine().GetEventSystem();
    ForwardPointerEvents(events, _canvas->TakePointerEvents());
    for (engine::Key key : engine::kKeyValues) events.SetKeyDown(key, _canvas->IsKeyDown(key));
}

void WebHost::Frame() {
    const auto start = std::chrono::steady_clock::now();
    const int width = _canvas->FramebufferWidth();
    const int height = _canvas->FramebufferHeight();
    engine::Engine& engine = _runtime.Engine();
    if (width > 0 && height > 0) {
        engine.GetScreen().Width = width;
        engine.GetScreen().Height = height;
        engine.GetScreen().Dpi = 160.0f * _canvas->PixelRatio();
    }
    FeedInput();
    _runtime.Frame();
    if (width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    engine.GetScreen().WorldScale = _renderer->WorldScale();
    _renderer->Render(engine, width, height);
    // The page has no thread to make the sounds on: the audio opens (a few hundred milliseconds of
    // synthesis) the frame after the first one of play is on the screen, so the hotel shows first.
    // A page that never says so (a splash that stays) still gets its sound after a few seconds.
    ++_framesDrawn;
    if (!_soundStarted && (_playShown || _framesDrawn > kFramesBeforeSound)) {
        _soundStarted = true;
        engine.GetSound().Start();
    }
    // The page's drawing calls return before the GPU has drawn: a frame that came a good deal later
    // than its budget (the GPU or the compositor could not keep up) counts as slow, however little
    // its own calls took.
    const double work =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double interval = std::chrono::duration<double, std::milli>(start - _lastFrame).count();
    const bool firstOrBack = _lastFrame == std::chrono::steady_clock::time_point{} || interval > 500.0;
    _lastFrame = start;
    const int rate = engine.GetTime().TargetFrameRate();
    const double budget = 1000.0 / (rate > 0 ? rate : 60);
    const double frame = !firstOrBack && interval > budget * 1.5 ? interval : work;
    _renderer->SetWorldScale(render::FollowFrame(_scale, engine, frame));
}

std::string WebHost::Drive(const std::string& line) {
    return _driver.Execute(line);
}

void WebHost::SetVisible(bool visible) {
    if (!visible) _canvas->ReleaseAll();
    // A hidden tab is silent; the music goes on where it was when the tab comes back.
    _runtime.Engine().GetSound().SetPaused(!visible);
}

}  // namespace app
