/*
 * Fills one registry by handing it to the render, animation, navigation and UI registration
 * functions in turn.
 */
#include "engine/content/EngineContentTypes.h"

namespace engine {

void RegisterEngineContentTypes(ComponentRegistry& components) {
    RegisterRenderContentTypes(components);
    RegisterAnimationContentTypes(components);
    RegisterNavigationContentTypes(components);
    RegisterUiContentTypes(components);
}

}  // namespace engine
