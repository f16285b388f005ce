#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/HeadlessHost.h"
#include "app/driver/DriverSession.h"
#include "render/RenderScale.h"

namespace render {
class Renderer;
class WebCanvas;
}  // namespace render

namespace app {

class GameRuntime;

// Runs the game in the page: each animation frame the browser gives it, the canvas's input goes
// to the game, the game runs one frame on the real clock and draws it. The driver protocol is
// reachable from the page through Drive, answering the same JSON lines as the desktop driver.
class WebHost {
public:
    // Throws std::runtime_error when the page gives no WebGL 2 context.
    explicit WebHost(GameRuntime& runtime);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void Frame();
    // One driver command line → one reply line.
    std::string Drive(const std::string& line);
    // The page went out of sight or came back: presses in flight end when it goes.
    void SetVisible(bool visible);
    // The first frame of play is on the screen: the sound may open at the next frame.
    void PlayShown() { _playShown = true; }

private:
    void FeedInput();

    GameRuntime& _runtime;
    HeadlessHost _driverHost;
    DriverSession _driver;
    std::unique_ptr<render::WebCanvas> _canvas;
    std::unique_ptr<render::Renderer> _renderer;
    static constexpr int kFramesBeforeSound = 300;
    bool _soundStarted = false;
    bool _playShown = false;
    int _framesDrawn = 0;
    render::RenderScale _scale{0.6f, 1.0f};  // of the page's world, by its frame times and the setting
    std::chrono::steady_clock::time_point _lastFrame{};
};

}  // namespace app
