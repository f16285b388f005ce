#pragma once

#include <array>
#include <string>
#include <vector>

#include "render/Window.h"

namespace render {

// The page's canvas with a WebGL 2 context, current on the calling thread: the web build's window.
// The page sizes the canvas (CSS size × the device's pixel ratio); this reads the size it set.
// Touches and the mouse arrive as pointer events in canvas pixels with the origin at the bottom
// left, like the desktop window's. Each finger keeps one pointer id while it is down, the lowest
// free one, so the first finger is pointer 0 and steers.
class WebCanvas {
public:
    // Throws std::runtime_error when the browser gives no WebGL 2 context.
    explicit WebCanvas(std::string selector = "#canvas");
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    int FramebufferWidth() const;
    int FramebufferHeight() const;
    float PixelRatio() const;  // the device's pixels per CSS pixel

    std::vector<PointerEvent> TakePointerEvents();
    bool IsKeyDown(engine::Key key) const;

    // Called by the browser's event callbacks.
    void OnTouch(int eventType, long identifier, long cssX, long cssY);
    void OnMouse(int eventType, long cssX, long cssY);
    void OnKey(bool down, const char* code);
    void ReleaseAll();

private:
    static constexpr int kMaxFingers = 10;

    glm::vec2 ToCanvasPixels(long cssX, long cssY) const;
    int FingerSlot(long identifier) const;

    std::string _selector;
    long _context = 0;
    std::array<long, kMaxFingers> _fingers{};  // the touch identifier of each pointer id
    std::array<bool, kMaxFingers> _fingerDown{};
    std::array<glm::vec2, kMaxFingers> _lastPosition{};  // of each pointer id, for a release without one
    bool _mouseDown = false;
    std::array<bool, engine::kKeyValues.size()> _keys{};
    std::vector<PointerEvent> _events;
};

}  // namespace render
