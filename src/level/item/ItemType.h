#pragma once

#include <string_view>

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

std::string_view ItemTypeName(ItemType type);
bool TryParseEnum(std::string_view name, ItemType& type);

}  // namespace level
