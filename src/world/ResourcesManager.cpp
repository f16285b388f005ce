/*
 * Creates template objects under a parent the caller supplies, each load method pairing one fixed
 * path with the shared content loader, and destroys them again on request.
 */
#include "world/ResourcesManager.h"

#include "engine/Engine.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"

namespace game {

engine::GameObject& ResourcesManager::LoadPlayerSlot(engine::GameObject& parent) {
    return _content.Instantiate(_playerSlotPath, parent);
}

engine::GameObject& ResourcesManager::LoadAttributeSlot(engine::GameObject& parent) {
    return _content.Instantiate(_attributeSlotPath, parent);
}

engine::GameObject& ResourcesManager::LoadRawCameraTemplate(engine::GameObject& parent) {
    return _content.Instantiate(_rawCameraPath, parent);
}

void ResourcesManager::ReleaseAsset(engine::GameObject& asset) {
    // The engine comes from the object itself, as this class keeps only the loader. The caller
    // must not use the reference afterwards.
    asset.GetEngine().Destroy(asset);
}

}  // namespace game
