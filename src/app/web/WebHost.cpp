#include "app/web/WebHost.h"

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
#include "render/web/WebCanvas.h"

namespace app {

WebHost::WebHost(GameRuntime& runtime) : _runtime(runtime), _driverHost(runtime), _driver(_driverHost) {
    AddInputCommands(_driver, runtime);
    AddLocateCommand(_driver, runtime);
    _canvas = std::make_unique<render::WebCanvas>();
    _renderer = std::make_unique<render::Renderer>();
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
    _renderer->Render(engine, width, height);
    // The audio opens once the first picture is up, so the page does not wait for it.
    if (!_soundStarted) {
        _soundStarted = true;
        engine.GetSound().Start();
    }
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
