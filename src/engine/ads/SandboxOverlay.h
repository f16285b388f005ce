#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class Button;
class RectTransform;
class SandboxOverlayAnchor;
class Engine;
class GameObject;
class Text;

// A full-screen card drawn on top of everything by the engine's UI: the face of the local test
// network and of the sandbox store. It dims the game and takes every touch while it stands, and
// goes with its object when destroyed.
class SandboxOverlay {
public:
    static constexpr int kSortOrder = 1000;  // above every canvas of the game

    SandboxOverlay(Engine& engine, std::string name);
    ~SandboxOverlay();
    SandboxOverlay(const SandboxOverlay&) = delete;
    SandboxOverlay& operator=(const SandboxOverlay&) = delete;

    // A line of text on the card, below the previous ones.
    Text& AddLine(std::string name, std::string text, float fontSize, const glm::vec4& color,
                  bool bold = false);
    // A button at the card's foot; several share the row from left to right.
    Button& AddButton(std::string name, std::string caption, const glm::vec4& color,
                      std::function<void()> onClick);

    GameObject& Root() const { return *_root; }
    // Lets go of the objects without destroying them (their engine is taking them down).
    void Abandon() {
        _root = nullptr;
        _card = nullptr;
    }

private:
    Engine& _engine;
    GameObject* _root = nullptr;
    GameObject* _card = nullptr;
    SandboxOverlayAnchor* _anchor = nullptr;
    float _nextLineY = -60.0f;  // canvas units from the card's top
    int _buttons = 0;
    RectTransform* _firstButton = nullptr;
};

}  // namespace engine
