#pragma once

#include "core/BehaviourComponent.h"
#include "engine/scene/GameObject.h"

namespace ui {

// What every panel view offers: its scene object and its active flag.
class IHud {
public:
    virtual ~IHud() = default;
    virtual void SetIsActive(bool active) = 0;
    virtual engine::GameObject& HudObject() const = 0;
};

// A panel view: a scene component holding widgets, shown by activating its object.
class BaseHud : public core::BehaviourComponent, public IHud {
public:
    bool IsActive() const { return !IsDestroyed() && GetGameObject().ActiveSelf(); }
    // A view already destroyed (the boot scene going away while panels close) has nothing to show.
    void SetIsActive(bool active) override {
        if (!IsDestroyed()) GetGameObject().SetActive(active);
    }
    engine::GameObject& HudObject() const override { return GetGameObject(); }

protected:
    void OnEnable() final { OnHudEnabled(); }
    void OnDisable() final { OnHudDisabled(); }
    virtual void OnHudEnabled() = 0;
    virtual void OnHudDisabled() = 0;
};

}  // namespace ui
