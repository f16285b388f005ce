/*
 * Opens a GLFW window with an OpenGL 3.3 core context and turns the left mouse button, cursor and
 * focus changes into queues for the game to take. The GLFW callbacks run inside PollEvents, find
 * their Window through the user pointer stored on the handle, and append to _events and
 * _focusChanges. A flag for the held button pairs a Down with one Up and lets cursor moves through
 * just between them. Positions pass through ToFramebuffer, which scales them to pixels and flips
 * them to a bottom-left origin. A count shared by the windows decides when GLFW starts and ends.
 */
#include "render/Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "render/Gl.h"

#include <GLFW/glfw3.h>

namespace render {

namespace {

// GLFW's calls report failure by their return value alone; the reason arrives through the error
// callback and is kept here for the constructor's exceptions.
std::string lastGlfwError;

void OnGlfwError(int, const char* description) {
    lastGlfwError = description != nullptr ? description : "unknown error";
}

int windowCount = 0;  // GLFW stays initialised while any window lives

}  // namespace

bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

Window::Window(const WindowOptions& options) {
    // GLFW accepts this before glfwInit, so the reason for a failed initialisation is caught too.
    glfwSetErrorCallback(OnGlfwError);
    if (windowCount == 0 && !glfwInit()) throw std::runtime_error("cannot open a window: " + lastGlfwError);
    // Counted after glfwInit has succeeded: a failed start leaves the count at zero, and the next
    // window tries again.
    ++windowCount;
    // Hints outlive the window they were set for, so start from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    // Nothing draws with a stencil; without one, a software renderer writes depth without keeping
    // stencil bits beside it.
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    int width = options.width, height = options.height;
    if (options.visible) {
        // A portrait window taller than the screen would hide the bottom of the game: shrink it,
        // keeping its shape, to fit the monitor's work area.
        if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
            // GLFW_SCALE_TO_MONITOR multiplies the requested size by the content scale, so the
            // limit is divided by it. With a work area 1080 high at scale 2 the limit is 496.8,
            // and 540 x 960 becomes 279 x 496. A work area of height 0 leaves the size alone.
            int x = 0, y = 0, areaWidth = 0, areaHeight = 0;
            glfwGetMonitorWorkarea(monitor, &x, &y, &areaWidth, &areaHeight);
            float scaleX = 1.0f, scaleY = 1.0f;
            glfwGetMonitorContentScale(monitor, &scaleX, &scaleY);
            const float limit = 0.92f * static_cast<float>(areaHeight) / std::max(scaleY, 1.0f);
            if (areaHeight > 0 && static_cast<float>(height) > limit) {
                width = std::max(
                    1, static_cast<int>(static_cast<float>(width) * limit / static_cast<float>(height)));
                height = std::max(1, static_cast<int>(limit));
            }
        }
    }
    // Smooth edges on a graphics card; a software renderer (no GPU, e.g. a virtual display) would
    // pay four times the shading for them, so it keeps the plain window. The plain one comes first:
    // making a context is slow with a software renderer, and fast where it is worth redoing.
    glfwWindowHint(GLFW_SAMPLES, 0);
    _window = glfwCreateWindow(width, height, options.title.c_str(), nullptr, nullptr);
    if (_window != nullptr && options.visible) {
        glfwMakeContextCurrent(_window);
        // The renderer's name can be read only while a context is current, which is why the plain
        // window must exist first. A null name becomes an empty one and counts as a graphics card.
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string name = renderer != nullptr ? renderer : "";
        glfwMakeContextCurrent(nullptr);
        if (name.find("llvmpipe") == std::string::npos && name.find("softpipe") == std::string::npos) {
            glfwWindowHint(GLFW_SAMPLES, 4);
            // The plain window is destroyed after the smooth one has opened, so a driver that
            // refuses four samples still leaves a usable window.
            if (GLFWwindow* smooth =
                    glfwCreateWindow(width, height, options.title.c_str(), nullptr, nullptr)) {
                glfwDestroyWindow(_window);
                _window = smooth;
            }
        }
    }
    // The destructor does not run when a constructor throws, so the count is taken back here.
    if (_window == nullptr) {
        if (--windowCount == 0) glfwTerminate();
        throw std::runtime_error("cannot open a window with OpenGL 3.3: " + lastGlfwError);
    }
    // Set on the window finally chosen and before the callbacks are installed, since they are
    // static and reach this object through it.
    glfwSetWindowUserPointer(_window, this);
    glfwMakeContextCurrent(_window);
    glfwSetMouseButtonCallback(_window, &Window::OnMouseButton);
    glfwSetCursorPosCallback(_window, &Window::OnCursor);
    glfwSetWindowFocusCallback(_window, &Window::OnFocus);
    // The interval belongs to the current context, so this follows glfwMakeContextCurrent; 0 swaps
    // without waiting for the screen's refresh.
    SetSwapInterval(0);
}

Window::~Window() {
    glfwDestroyWindow(_window);
    if (--windowCount == 0) glfwTerminate();
}

void Window::PollEvents() {
    glfwPollEvents();
}

void Window::SwapBuffers() {
    glfwSwapBuffers(_window);
}

void Window::SetSwapInterval(int interval) {
    glfwSwapInterval(interval);
}

bool Window::ShouldClose() const {
    return glfwWindowShouldClose(_window) != 0;
}

void Window::RequestClose() {
    glfwSetWindowShouldClose(_window, GLFW_TRUE);
}

int Window::FramebufferWidth() const {
    int width = 0, height = 0;
    glfwGetFramebufferSize(_window, &width, &height);
    return width;
}

int Window::FramebufferHeight() const {
    int width = 0, height = 0;
    glfwGetFramebufferSize(_window, &width, &height);
    return height;
}

float Window::ContentScale() const {
    float x = 1.0f, y = 1.0f;
    glfwGetWindowContentScale(_window, &x, &y);
    return y > 0.0f ? y : 1.0f;
}

// Swapping hands over the queue and leaves _events empty, so an event is delivered once.
std::vector<PointerEvent> Window::TakePointerEvents() {
    std::vector<PointerEvent> events;
    events.swap(_events);
    return events;
}

bool Window::IsKeyDown(engine::Key key) const {
    int code = GLFW_KEY_UNKNOWN;
    switch (key) {
        case engine::Key::Up:
            code = GLFW_KEY_UP;
            break;
        case engine::Key::Down:
            code = GLFW_KEY_DOWN;
            break;
        case engine::Key::Left:
            code = GLFW_KEY_LEFT;
            break;
        case engine::Key::Right:
            code = GLFW_KEY_RIGHT;
            break;
        case engine::Key::W:
            code = GLFW_KEY_W;
            break;
        case engine::Key::A:
            code = GLFW_KEY_A;
            break;
        case engine::Key::S:
            code = GLFW_KEY_S;
            break;
        case engine::Key::D:
            code = GLFW_KEY_D;
            break;
    }
    // Reads the state GLFW stored while processing events, so it is as fresh as the last
    // PollEvents.
    return glfwGetKey(_window, code) == GLFW_PRESS;
}

// For a 540 x 960 window with a 1080 x 1920 framebuffer, cursor (100, 200) from the top left
// becomes (200, 1520) from the bottom left. The divisors are at least 1, so a window of size zero
// does not divide by zero.
glm::vec2 Window::ToFramebuffer(double x, double y) const {
    int windowWidth = 1, windowHeight = 1;
    glfwGetWindowSize(_window, &windowWidth, &windowHeight);
    const float scaleX =
        static_cast<float>(FramebufferWidth()) / static_cast<float>(std::max(windowWidth, 1));
    const float scaleY =
        static_cast<float>(FramebufferHeight()) / static_cast<float>(std::max(windowHeight, 1));
    return {static_cast<float>(x) * scaleX,
            static_cast<float>(FramebufferHeight()) - static_cast<float>(y) * scaleY};
}

void Window::OnMouseButton(GLFWwindow* handle, int button, int action, int) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(handle));
    if (self == nullptr || button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(handle, &x, &y);
    const glm::vec2 position = self->ToFramebuffer(x, y);
    if (action == GLFW_PRESS && !self->_pointerDown) {
        self->_pointerDown = true;
        self->_events.push_back({PointerEvent::Kind::Down, 0, position});
    } else if (action == GLFW_RELEASE && self->_pointerDown) {
        self->_pointerDown = false;
        self->_events.push_back({PointerEvent::Kind::Up, 0, position});
    }
}

void Window::OnCursor(GLFWwindow* handle, double x, double y) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(handle));
    if (self == nullptr || !self->_pointerDown) return;
    self->_events.push_back({PointerEvent::Kind::Move, 0, self->ToFramebuffer(x, y)});
}

// A press that loses the window (another window took focus) ends there, so no finger stays down.
void Window::OnFocus(GLFWwindow* handle, int focused) {
    auto* self = static_cast<Window*>(glfwGetWindowUserPointer(handle));
    if (self == nullptr) return;
    self->_focusChanges.push_back(focused != 0);
    if (focused || !self->_pointerDown) return;
    double x = 0, y = 0;
    glfwGetCursorPos(handle, &x, &y);
    // Cleared here, so a release reported after the focus is gone finds no press to end and adds
    // no second Up.
    self->_pointerDown = false;
    self->_events.push_back({PointerEvent::Kind::Up, 0, self->ToFramebuffer(x, y)});
}

// Keeps the whole sequence: focus lost and regained between two calls gives false, true.
std::vector<bool> Window::TakeFocusChanges() {
    std::vector<bool> changes;
    changes.swap(_focusChanges);
    return changes;
}

}  // namespace render
