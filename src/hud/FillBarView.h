#pragma once

#include "core/BehaviourComponent.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace ui {

// A progress bar in the world or on a panel: a holder and a marker shown while it runs, and an
// image whose fill amount is the bar.
class FillBarView : public core::BehaviourComponent {
public:
    // Shows or hides the holder and the marker together.
    void SetVisible(bool visible);
    // Whether the bar is on screen: its holder (or, without one, its own object) is active.
    bool Shown() const;
    // 0…1; values outside are clamped, and a NaN (nothing to show) reads as empty.
    void SetFill(float amount);

    engine::GameObject* Holder = nullptr;
    engine::GameObject* Marker = nullptr;
    engine::Image* FillImage = nullptr;
};

}  // namespace ui
