/*
 * Runs the release hook on destruction and ignores repeated destroy calls.
 */
#include "core/BehaviourComponent.h"

namespace core {

void BehaviourComponent::OnDestroy() {
    if (_released) return;
    OnReleaseResources();
    _released = true;
}

}  // namespace core
