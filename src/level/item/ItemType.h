/*
 * Defines the kinds of interaction zone and ties them to their names, so that generic engine code
 * can list the values and get the text of each.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace level {

enum class ItemType {
    None = 0,
    Clean = 1,
    CashPile = 2,
    BuyUpdate = 3,
    ReceptionDesk = 4,
    DropInventory = 5,
    ShowHud = 6,
    GetInventory = 7,
};

// Kept by hand: a new enumerator must be added here and in ItemTypeName.
inline constexpr std::array kItemTypes{ItemType::None,      ItemType::Clean,         ItemType::CashPile,
                                       ItemType::BuyUpdate, ItemType::ReceptionDesk, ItemType::DropInventory,
                                       ItemType::ShowHud,   ItemType::GetInventory};

std::string_view ItemTypeName(ItemType type);

inline engine::EnumNameList<ItemType> EnumNames(ItemType) {
    return {"ItemType", kItemTypes, &ItemTypeName};
}

}  // namespace level
