/*
 * Checks what kind of device the game runs on; the iPad check holds only in a development build.
 */
#include "world/GameConstants.h"

#include "engine/Device.h"

namespace game {

bool GameConstants::IsDebugBuild(const engine::Device& device) {
    return device.IsDevelopmentBuild();
}

bool GameConstants::IsDeveloperIPad(const engine::Device& device) {
    // Searching backwards from index 0 can match only there, so this is a prefix test.
    return IsDebugBuild(device) && device.ModelName().rfind("iPad", 0) == 0;
}

}  // namespace game
