#include "engine/content/ComponentRegistry.h"
#include "level/LevelContentTypes.h"

namespace level {

void RegisterEntityContentTypes(engine::ComponentRegistry&) {}

}  // namespace level
