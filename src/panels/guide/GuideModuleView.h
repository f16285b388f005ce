#pragma once

#include <string>

#include "core/BehaviourComponent.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace ui {

// What the first-minutes guide shows: an arrow lying on the floor (it points along its own +Z), a
// marker floating over the place it points at, seen over furniture and counters, and a line of
// hint text on screen. All are hidden until the guide has something to say.
class GuideModuleView : public core::BehaviourComponent {
public:
    void ShowArrow(bool shown);
    void ShowMarker(bool shown);
    void ShowHint(bool shown);
    void SetHint(const std::string& key);  // a key of the string tables
    bool ArrowShown() const;
    bool HintShown() const;

    // Set from content.
    engine::Transform* _arrow = nullptr;
    engine::Transform* _marker = nullptr;  // optional
    engine::RectTransform* _hintPanel = nullptr;
    engine::Text* _hintText = nullptr;
};

}  // namespace ui
