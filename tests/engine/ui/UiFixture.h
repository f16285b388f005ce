/*
 * Sets up an engine, a scene and a canvas for UI tests and hangs rectangles under that canvas. The
 * members are built in the order they are declared, and each one after the engine comes from the
 * one before it, so their order must stay. The references point into the engine and are good while
 * the fixture lives.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A headless engine with one screen-space canvas at the reference size.
struct UiFixture {
    engine::Engine engine;
    engine::Scene& scene = engine.CreateScene("Ui");
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();

    // A child element with anchors at one point, the given size and anchored position.
    engine::RectTransform& Element(engine::GameObject& parent, std::string name, glm::vec2 anchor,
                                   glm::vec2 size, glm::vec2 position = glm::vec2(0.0f),
                                   bool withImage = true) {
        engine::GameObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        // Without an image the element is a bare rectangle, as for a holder of other elements.
        if (withImage) object.AddComponent<engine::Image>();
        return rect;
    }
    engine::RectTransform& Element(std::string name, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 position = glm::vec2(0.0f), bool withImage = true) {
        return Element(canvasObject, std::move(name), anchor, size, position, withImage);
    }

    void SetScreen(int width, int height) {
        engine.GetScreen().Width = width;
        engine.GetScreen().Height = height;
        // Lays out at once, so a test can read rectangles at the new size without running a frame.
        engine.GetEventSystem().UpdateLayout();
    }
};

}  // namespace uitest
