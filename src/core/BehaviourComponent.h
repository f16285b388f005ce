#pragma once

#include "engine/scene/Component.h"

namespace core {

// Base of the game's scene components. OnStart runs when the component starts; OnReleaseResources
// runs once, when the component is destroyed.
class BehaviourComponent : public engine::Component {
protected:
    void Start() override { OnStart(); }
    void OnDestroy() override;

    virtual void OnStart() {}
    virtual void OnReleaseResources() {}

private:
    bool _released = false;
};

}  // namespace core
