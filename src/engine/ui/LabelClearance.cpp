/*
 * Registers the component with the event system on enable and removes it on disable, keeping the
 * calls paired.
 */
#include "engine/ui/LabelClearance.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void LabelClearance::OnEnable() {
    GetEngine().GetEventSystem().AddLabelClearance(*this);
}

void LabelClearance::OnDisable() {
    GetEngine().GetEventSystem().RemoveLabelClearance(*this);
}

}  // namespace engine
