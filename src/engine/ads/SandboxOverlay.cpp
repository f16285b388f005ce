/*
 * Builds a card with text lines and buttons out of ordinary scene objects, in a scene kept apart
 * from the game's. The constructor makes the root, the dimming backdrop and the card; lines then
 * stack downwards from the card's top and buttons sit at its foot. An anchor component on the root
 * links the two lifetimes: whichever of the overlay and its objects goes first tells the other, so
 * neither is left with a stale pointer by that route.
 */
#include "engine/ads/SandboxOverlay.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Tells the overlay when its objects go without it (their scene taken down first).
class SandboxOverlayAnchor final : public Component {
public:
    // Null once the overlay has been destroyed; OnDestroy then has nobody to tell.
    SandboxOverlay* Owner = nullptr;

protected:
    void OnDestroy() override {
        if (Owner != nullptr) Owner->Abandon();
    }
};

namespace {

constexpr std::string_view kSceneName = "Sandbox";
constexpr glm::vec2 kCardSize{860.0f, 900.0f};
constexpr glm::vec2 kButtonSize{340.0f, 130.0f};

// The overlays live in a scene of their own, made the first time one is needed, so no scene the
// game loads or unloads takes them along.
Scene& SandboxScene(Engine& engine) {
    for (Scene* scene : engine.Scenes()) {
        // The build index must be negative too, so a scene that merely has the same name but a
        // build index of its own is not taken.
        if (scene->Name() == kSceneName && scene->BuildIndex() < 0) return *scene;
    }
    return engine.CreateScene(std::string(kSceneName));
}

RectTransform& Stretch(GameObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(glm::vec2(0.0f));
    rect.SetAnchorMax(glm::vec2(1.0f));
    // With the anchors at the parent's corners, a zero size delta makes the rectangle exactly as
    // large as the parent.
    rect.SetSizeDelta(glm::vec2(0.0f));
    return rect;
}

RectTransform& Place(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position, false);
    return rect;
}

}  // namespace

SandboxOverlay::SandboxOverlay(Engine& engine, std::string name) : _engine(engine) {
    _root = &SandboxScene(engine).CreateObject(std::move(name));
    _anchor = &_root->AddComponent<SandboxOverlayAnchor>();
    _anchor->Owner = this;
    auto& canvas = _root->AddComponent<Canvas>();
    canvas.SortOrder = kSortOrder;
    Stretch(*_root);

    GameObject& backdrop = _root->CreateChild("Backdrop");
    Stretch(backdrop);
    auto& dim = backdrop.AddComponent<Image>();
    dim.Color = {0.02f, 0.03f, 0.08f, 0.86f};
    dim.RaycastTarget = true;  // the game under the card takes no touches

    _card = &_root->CreateChild("Card");
    Place(*_card, glm::vec2(0.5f), glm::vec2(0.0f), kCardSize);
    auto& card = _card->AddComponent<Image>();
    card.Color = {0.97f, 0.96f, 0.92f, 1.0f};
}

SandboxOverlay::~SandboxOverlay() {
    // The objects went first and Abandon cleared the pointer, so there is nothing left to destroy.
    if (_root == nullptr) return;
    // Cleared before Destroy, so the anchor's OnDestroy does not call back into an overlay that is
    // being destroyed.
    _anchor->Owner = nullptr;
    _engine.Destroy(*_root);
}

Text& SandboxOverlay::AddLine(std::string name, std::string text, float fontSize, const glm::vec4& color,
                              bool bold) {
    GameObject& line = _card->CreateChild(std::move(name));
    const float height = fontSize * 1.6f;
    // The position is half a height below the running top edge. A first line of size 96 is 153.6
    // high and goes to -136.8; the next one starts at -233.6, after a gap of 20. Needs the card,
    // so no line can be added after Abandon.
    Place(line, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, _nextLineY - height / 2),
          {kCardSize.x - 60.0f, height});
    _nextLineY -= height + 20.0f;
    auto& label = line.AddComponent<Text>();
    label.SetText(std::move(text));
    label.FontSize = fontSize;
    label.Color = color;
    label.Bold = bold;
    return label;
}

Button& SandboxOverlay::AddButton(std::string name, std::string caption, const glm::vec4& color,
                                  std::function<void()> onClick) {
    GameObject& object = _card->CreateChild(std::move(name));
    // Two buttons sit side by side; one alone is centred (it moves when a second comes).
    const float x = _buttons == 0 ? 0.0f : kButtonSize.x / 2 + 30.0f;
    // Half a width plus 30 is 200, so the pair stands at -200 and 200 with 60 units between their
    // edges.
    if (_buttons == 1) _firstButton->SetAnchoredPosition({-(kButtonSize.x / 2 + 30.0f), 110.0f}, false);
    ++_buttons;
    RectTransform& rect = Place(object, glm::vec2(0.5f, 0.0f), glm::vec2(x, 110.0f), kButtonSize);
    // Remembered so that the next call can move it off the centre.
    if (_firstButton == nullptr) _firstButton = &rect;
    auto& image = object.AddComponent<Image>();
    image.Color = color;
    auto& button = object.AddComponent<Button>();
    button.ON_CLICK.Add(std::move(onClick));
    GameObject& captionObject = object.CreateChild("Caption");
    Stretch(captionObject);
    auto& label = captionObject.AddComponent<Text>();
    label.SetText(std::move(caption));
    label.FontSize = 52.0f;
    label.Bold = true;
    label.Color = glm::vec4(1.0f);
    return button;
}

}  // namespace engine
