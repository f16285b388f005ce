/*
 * Defines the fixed sets of choices that config records use, such as attribute kinds, player slots
 * and unlock conditions. Each enum is paired with an array of its values and a function giving a
 * value's name, and its EnumNames overload bundles the two with the enum's own name. The overload
 * is chosen by the argument's type alone; the argument's value is not used.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace config {

// Content may hold these numbers instead of names, so renumbering an entry changes the meaning of
// content already written.
enum class AttributeType {
    Capacity = 0,
    WalkSpeed = 1,
    RotateSpeed = 2,
};

enum class UnitSexType {
    Male = 0,
    Female = 1,
};

enum class PlayerIndex {
    Player0 = 0,
    Player1 = 1,
    Player2 = 2,
    Player3 = 3,
    Player4 = 4,
};

// Each value selects a condition record in ReadUnlockCondition and a check in ValidateCondition,
// so a new value needs a case in both.
enum class UnlockConditionType {
    Free = 0,
    HotelPurchase = 1,
    GameLogin = 2,
    WatchAds = 3,
};

enum class ShopProductReward {
    NoAds = 0,
    Cash = 1,
};

// A new enumerator has to be added to its array by hand, or the list returned by EnumNames lacks
// it.
inline constexpr std::array kAttributeTypes = {AttributeType::Capacity, AttributeType::WalkSpeed,
                                               AttributeType::RotateSpeed};
inline constexpr std::array kUnitSexTypes = {UnitSexType::Male, UnitSexType::Female};
inline constexpr std::array kPlayerIndices = {PlayerIndex::Player0, PlayerIndex::Player1,
                                              PlayerIndex::Player2, PlayerIndex::Player3,
                                              PlayerIndex::Player4};
inline constexpr std::array kUnlockConditionTypes = {
    UnlockConditionType::Free, UnlockConditionType::HotelPurchase, UnlockConditionType::GameLogin,
    UnlockConditionType::WatchAds};
inline constexpr std::array kShopProductRewards = {ShopProductReward::NoAds, ShopProductReward::Cash};

std::string_view AttributeTypeName(AttributeType type);
std::string_view UnitSexTypeName(UnitSexType type);
std::string_view PlayerIndexName(PlayerIndex index);
std::string_view UnlockConditionTypeName(UnlockConditionType type);
std::string_view ShopProductRewardName(ShopProductReward reward);

// Content writes these by name ("WalkSpeed") or by number.
inline engine::EnumNameList<AttributeType> EnumNames(AttributeType) {
    return {"AttributeType", kAttributeTypes, &AttributeTypeName};
}
inline engine::EnumNameList<UnitSexType> EnumNames(UnitSexType) {
    return {"UnitSexType", kUnitSexTypes, &UnitSexTypeName};
}
inline engine::EnumNameList<PlayerIndex> EnumNames(PlayerIndex) {
    return {"PlayerIndex", kPlayerIndices, &PlayerIndexName};
}
inline engine::EnumNameList<UnlockConditionType> EnumNames(UnlockConditionType) {
    return {"UnlockConditionType", kUnlockConditionTypes, &UnlockConditionTypeName};
}
inline engine::EnumNameList<ShopProductReward> EnumNames(ShopProductReward) {
    return {"ShopProductReward", kShopProductRewards, &ShopProductRewardName};
}

}  // namespace config
