#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ads {

// AdsManager and RewardAds, by the names the scenes use.
void RegisterAdsContentTypes(engine::ComponentRegistry& components);

}  // namespace ads
