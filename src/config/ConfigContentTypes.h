#pragma once

namespace engine {
class AssetStore;
}

namespace config {

// The configuration records a content file may refer to as assets ("$configs/…").
void RegisterConfigAssetTypes(engine::AssetStore& assets);

}  // namespace config
