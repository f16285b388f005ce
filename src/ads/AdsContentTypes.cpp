/*
 * Links the type and field names used in content to the two advert components: for each type name
 * the registry gets a function that fills the component's fields from a FieldReader. The quoted
 * texts must match the keys in the content, while the C++ members may be renamed freely.
 */
#include "ads/AdsContentTypes.h"

#include "ads/AdsManager.h"
#include "ads/RewardAds.h"
#include "engine/content/ComponentRegistry.h"

namespace ads {

void RegisterAdsContentTypes(engine::ComponentRegistry& components) {
    components.Register<AdsManager>("AdsManager", [](AdsManager& manager, engine::FieldReader& reader) {
        reader.Read("androidAppId", manager.androidAppId);
        reader.Read("iosAppId", manager.iosAppId);
        reader.Read("androidBannerId", manager.androidBannerId);
        reader.Read("iosBannerId", manager.iosBannerId);
        reader.Read("androidInterstitialId", manager.androidInterstitialId);
        reader.Read("iosInterstitialId", manager.iosInterstitialId);
        reader.Read("androidRewardedId", manager.androidRewardedId);
        reader.Read("iosRewardedId", manager.iosRewardedId);
    });
    components.Register<RewardAds>("RewardAds", [](RewardAds& rewardAds, engine::FieldReader& reader) {
        reader.Ref("targetToDisable", rewardAds.targetToDisable);
    });
}

}  // namespace ads
