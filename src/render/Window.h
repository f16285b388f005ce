#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/PointerEvents.h"

struct GLFWwindow;

namespace render {

// A pointer event from the mouse (or a touch screen the platform turns into one), in framebuffer
// pixels with the origin at the bottom left.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int pointerId;
    glm::vec2 position;
};

struct WindowOptions {
    int width = 540;  // screen coordinates; the framebuffer may be larger on a high-DPI screen
    int height = 960;
    bool visible = true;  // hidden: an offscreen game for screenshots
    std::string title = "Hotel";
};

// A GLFW window with an OpenGL 3.3 core context, current on the calling thread.
class Window {
public:
    // Throws std::runtime_error when there is no display or no OpenGL 3.3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether a window can be opened here at all (a display is set).
    static bool DisplayAvailable();

    void PollEvents();
    void SwapBuffers();
    void SetSwapInterval(int interval);
    bool ShouldClose() const;
    void RequestClose();

    int FramebufferWidth() const;
    int FramebufferHeight() const;
    float ContentScale() const;  // 1 on a normal screen, 2 on a typical high-DPI one

    // The pointer events since the last call, oldest first.
    std::vector<PointerEvent> TakePointerEvents();
    // Whether a steering key (arrows, WASD) is held.
    bool IsKeyDown(engine::Key key) const;
    bool PointerDown() const { return _pointerDown; }
    // The window's gains (true) and losses (false) of focus since the last call, oldest first.
    std::vector<bool> TakeFocusChanges();

private:
    static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void OnCursor(GLFWwindow* window, double x, double y);
    static void OnFocus(GLFWwindow* window, int focused);
    glm::vec2 ToFramebuffer(double x, double y) const;

    GLFWwindow* _window = nullptr;
    std::vector<PointerEvent> _events;
    std::vector<bool> _focusChanges;
    bool _pointerDown = false;
};

}  // namespace render
