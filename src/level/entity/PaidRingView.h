#pragma once

#include <vector>

#include "core/BehaviourComponent.h"

namespace engine {
class GameObject;
}

namespace level {

class EntityHudView;
class EntityModel;

// The floor mark of a purchase zone: a disc with a ring of segments around it that fill, one by
// one, as the place's price is paid. It shows while the place's label does and the place can be
// paid for (not while it waits for a level).
class PaidRingView : public core::BehaviourComponent {
public:
    // 0…1 of the price in: of the purchase until the place is bought, then of its next upgrade.
    static float PaidFraction(const EntityModel& model);
    // Segments lit for a fraction: none at 0, all only once the whole price is in.
    static int LitSegments(float fraction, int count);

    EntityHudView* _hud = nullptr;               // the place's label, whose model it reads
    engine::GameObject* _zone = nullptr;         // the disc and the ring's track
    std::vector<engine::GameObject*> _segments;  // clockwise from the top

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int _lit = -1;
    bool _shown = true;
};

}  // namespace level
