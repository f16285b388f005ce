/*
 * Turns configuration enum values into their text names. The views point at string literals, so
 * they stay valid for the whole run and nobody has to free them.
 */
#include "config/ConfigEnums.h"

namespace config {

std::string_view AttributeTypeName(AttributeType type) {
    switch (type) {
        case AttributeType::Capacity:
            return "Capacity";
        case AttributeType::WalkSpeed:
            return "WalkSpeed";
        case AttributeType::RotateSpeed:
            return "RotateSpeed";
    }
    // An enum can hold a number cast to it that matches no enumerator. Such a value ends here as
    // an empty view whose data() is null, so test empty() before using it as a C string.
    return {};  // not a declared value
}

std::string_view UnitSexTypeName(UnitSexType type) {
    switch (type) {
        case UnitSexType::Male:
            return "Male";
        case UnitSexType::Female:
            return "Female";
    }
    return {};  // not a declared value
}

std::string_view PlayerIndexName(PlayerIndex index) {
    switch (index) {
        case PlayerIndex::Player0:
            return "Player0";
        case PlayerIndex::Player1:
            return "Player1";
        case PlayerIndex::Player2:
            return "Player2";
        case PlayerIndex::Player3:
            return "Player3";
        case PlayerIndex::Player4:
            return "Player4";
    }
    return {};  // not a declared value
}

std::string_view UnlockConditionTypeName(UnlockConditionType type) {
    switch (type) {
        case UnlockConditionType::Free:
            return "Free";
        case UnlockConditionType::HotelPurchase:
            return "HotelPurchase";
        case UnlockConditionType::GameLogin:
            return "GameLogin";
        case UnlockConditionType::WatchAds:
            return "WatchAds";
    }
    return {};  // not a declared value
}

// The switch has no default, which lets compilers warn when an enumerator has no case; without a
// case here, a new reward would get an empty name.
std::string_view ShopProductRewardName(ShopProductReward reward) {
    switch (reward) {
        case ShopProductReward::NoAds:
            return "NoAds";
        case ShopProductReward::Cash:
            return "Cash";
    }
    return {};  // not a declared value
}

}  // namespace config
