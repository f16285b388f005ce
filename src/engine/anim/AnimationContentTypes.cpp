/*
 * Makes Animator known to the component registry under the name "Animator".
 */
#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"

namespace engine {

void RegisterAnimationContentTypes(ComponentRegistry& components) {
    components.Register<Animator>("Animator");
}

}  // namespace engine
