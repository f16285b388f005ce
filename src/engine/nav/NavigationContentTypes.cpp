#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineContentTypes.h"

namespace engine {

void RegisterNavigationContentTypes(ComponentRegistry&) {}

}  // namespace engine
