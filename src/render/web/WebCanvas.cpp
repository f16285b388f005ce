/*
 * Opens a WebGL 2 context on a canvas element and turns the browser's touch, mouse and key
 * callbacks into queued pointer events and a table of held keys. The callbacks get the object back
 * through their user data pointer and hand each event to a method, which converts positions to
 * framebuffer pixels and updates the press state. Pointer events wait in order until
 * TakePointerEvents empties the queue, while IsKeyDown reads the state of the moment. The browser
 * holds the object's address from construction until the destructor removes the listeners, so the
 * object must not move in between.
 */
#include "render/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <cstring>
#include <stdexcept>

namespace render {

namespace {

WebCanvas* Self(void* userData) {
    return static_cast<WebCanvas*>(userData);
}

EM_BOOL OnTouchEvent(int eventType, const EmscriptenTouchEvent* event, void* userData) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that did not cause this event. Without the test, lifting one
        // finger would release the others too.
        if (touch.isChanged)
            Self(userData)->OnTouch(eventType, touch.identifier, touch.targetX, touch.targetY);
    }
    return EM_TRUE;  // no scrolling, zooming, text selection or mouse events made up from the touch
}

EM_BOOL OnMouseEvent(int eventType, const EmscriptenMouseEvent* event, void* userData) {
    // Other buttons are left to the page. A move reports no newly pressed button, so the field is
    // not consulted for it.
    if (event->button != 0 && eventType != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    Self(userData)->OnMouse(eventType, event->targetX, event->targetY);
    return EM_TRUE;
}

EM_BOOL OnKeyEvent(int eventType, const EmscriptenKeyboardEvent* event, void* userData) {
    // The code names the physical key, so the WASD block keeps its place on other keyboard
    // layouts.
    Self(userData)->OnKey(eventType == EMSCRIPTEN_EVENT_KEYDOWN, event->code);
    return EM_FALSE;  // the page keeps its own keys (reload, developer tools)
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
    Self(userData)->ReleaseAll();
    return EM_FALSE;
}

// IsKeyDown indexes the same table by the value of engine::Key, so the order here must follow that
// enum. The assertion below checks the count, not the order.
constexpr const char* kKeyCodes[] = {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",
                                     "KeyW",    "KeyA",      "KeyS",      "KeyD"};
static_assert(std::size(kKeyCodes) == engine::kKeyValues.size());

}  // namespace

WebCanvas::WebCanvas(std::string selector) : _selector(std::move(selector)) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    // At two device pixels a CSS pixel and more, edges are already fine: multisampling would only
    // multiply the fill of a 3-million-pixel screen.
    attributes.antialias = emscripten_get_device_pixel_ratio() < 2.0 ? EM_TRUE : EM_FALSE;
    // The buffer's content may be gone once the browser has shown it, so a frame cannot build on
    // the one before.
    attributes.preserveDrawingBuffer = EM_FALSE;
    _context = emscripten_webgl_create_context(_selector.c_str(), &attributes);
    // Throwing here, before any listener is registered, leaves no callback holding a pointer to
    // the unfinished object.
    if (_context <= 0) throw std::runtime_error("this browser gives no WebGL 2 context");
    emscripten_webgl_make_context_current(_context);

    const char* target = _selector.c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, &OnTouchEvent);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, &OnTouchEvent);
    emscripten_set_touchend_callback(target, this, EM_TRUE, &OnTouchEvent);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, &OnTouchEvent);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, &OnMouseEvent);
    // Moves and releases anywhere on the page belong to a press that began on the canvas.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnMouseEvent);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnMouseEvent);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnKeyEvent);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnKeyEvent);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &OnBlur);
}

WebCanvas::~WebCanvas() {
    // Removes every handler set through the Emscripten HTML5 API, not just those of this object.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(_context);
}

// The size of the drawing buffer in pixels, not the size the page lays the canvas out at.
int WebCanvas::FramebufferWidth() const {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(_selector.c_str(), &width, &height);
    return width;
}

int WebCanvas::FramebufferHeight() const {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(_selector.c_str(), &width, &height);
    return height;
}

float WebCanvas::PixelRatio() const {
    const double ratio = emscripten_get_device_pixel_ratio();
    return ratio > 0.0 ? static_cast<float>(ratio) : 1.0f;
}

std::vector<PointerEvent> WebCanvas::TakePointerEvents() {
    std::vector<PointerEvent> events;
    events.swap(_events);
    return events;
}

bool WebCanvas::IsKeyDown(engine::Key key) const {
    return _keys[static_cast<size_t>(key)];
}

// Scales from CSS pixels to the drawing buffer and turns y round to count up from the bottom. With
// a 400 by 300 CSS canvas and an 800 by 600 buffer, (100, 50) becomes (200, 500).
glm::vec2 WebCanvas::ToCanvasPixels(long cssX, long cssY) const {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
    const float width = static_cast<float>(FramebufferWidth());
    const float height = static_cast<float>(FramebufferHeight());
    const float scaleX = cssWidth > 0 ? width / static_cast<float>(cssWidth) : 1.0f;
    const float scaleY = cssHeight > 0 ? height / static_cast<float>(cssHeight) : 1.0f;
    return {static_cast<float>(cssX) * scaleX, height - static_cast<float>(cssY) * scaleY};
}

// A released slot keeps its old identifier, so the down flag has to be tested as well.
int WebCanvas::FingerSlot(long identifier) const {
    for (int slot = 0; slot < kMaxFingers; ++slot)
        if (_fingerDown[slot] && _fingers[slot] == identifier) return slot;
    return -1;
}

void WebCanvas::OnTouch(int eventType, long identifier, long cssX, long cssY) {
    const glm::vec2 position = ToCanvasPixels(cssX, cssY);
    int slot = FingerSlot(identifier);
    if (slot >= 0) _lastPosition[slot] = position;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (slot >= 0) return;
        // Takes the lowest free slot: if fingers hold 0 and 1 and the first lifts, the next one
        // gets 0 while the other stays 1.
        for (slot = 0; slot < kMaxFingers && _fingerDown[slot]; ++slot) {
        }
        if (slot == kMaxFingers) return;  // more fingers than anyone steers with
        _fingerDown[slot] = true;
        _fingers[slot] = identifier;
        _lastPosition[slot] = position;
        _events.push_back({PointerEvent::Kind::Down, slot, position});
        return;
    }
    // A finger that found no free slot is ignored here for the rest of its touch.
    if (slot < 0) return;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        _events.push_back({PointerEvent::Kind::Move, slot, position});
        return;
    }
    // Both an end and a cancel arrive here, so a cancelled touch also gets its Up.
    _fingerDown[slot] = false;
    _events.push_back({PointerEvent::Kind::Up, slot, position});
}

void WebCanvas::OnMouse(int eventType, long cssX, long cssY) {
    const glm::vec2 position = ToCanvasPixels(cssX, cssY);
    // The mouse shares slot 0 with a finger, so mere hovering must not overwrite the position
    // ReleaseAll would report.
    if (_mouseDown || eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) _lastPosition[0] = position;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN && !_mouseDown && !_fingerDown[0]) {
        _mouseDown = true;
        _events.push_back({PointerEvent::Kind::Down, 0, position});
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE && _mouseDown) {
        _events.push_back({PointerEvent::Kind::Move, 0, position});
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP && _mouseDown) {
        _mouseDown = false;
        _events.push_back({PointerEvent::Kind::Up, 0, position});
    }
}

void WebCanvas::OnKey(bool down, const char* code) {
    for (size_t i = 0; i < std::size(kKeyCodes); ++i)
        if (std::strcmp(code, kKeyCodes[i]) == 0) _keys[i] = down;
}

// A page that loses focus (another tab, the app switcher) gets no releases: end every press there.
void WebCanvas::ReleaseAll() {
    for (int slot = 0; slot < kMaxFingers; ++slot) {
        if (!_fingerDown[slot]) continue;
        _fingerDown[slot] = false;
        // With the flag already cleared, a late touch end finds no slot and queues no second Up.
        _events.push_back({PointerEvent::Kind::Up, slot, _lastPosition[slot]});
    }
    if (_mouseDown) {
        _mouseDown = false;
        _events.push_back({PointerEvent::Kind::Up, 0, _lastPosition[0]});
    }
    _keys.fill(false);
}

}  // namespace render
