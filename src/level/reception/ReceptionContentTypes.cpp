#include "engine/content/ComponentRegistry.h"
#include "level/LevelContentTypes.h"

namespace level {

void RegisterReceptionContentTypes(engine::ComponentRegistry&) {}

}  // namespace level
