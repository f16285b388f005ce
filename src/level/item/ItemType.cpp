/*
 * Maps each item type to the text that names it, as used by the name list in the header.
 */
#include "level/item/ItemType.h"

namespace level {

std::string_view ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::None:
            return "None";
        case ItemType::Clean:
            return "Clean";
        case ItemType::CashPile:
            return "CashPile";
        case ItemType::BuyUpdate:
            return "BuyUpdate";
        case ItemType::ReceptionDesk:
            return "ReceptionDesk";
        case ItemType::DropInventory:
            return "DropInventory";
        case ItemType::ShowHud:
            return "ShowHud";
        case ItemType::GetInventory:
            return "GetInventory";
    }
    // Reached only by a value outside the enumerators, for example
    // ItemTypeName(static_cast<ItemType>(99)), which reads as "None".
    return "None";
}

}  // namespace level
