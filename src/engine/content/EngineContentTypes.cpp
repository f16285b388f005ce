#include "engine/content/EngineContentTypes.h"

namespace engine {

void RegisterEngineContentTypes(ComponentRegistry& components) {
    RegisterRenderContentTypes(components);
    RegisterNavigationContentTypes(components);
    RegisterUiContentTypes(components);
}

}  // namespace engine
