/*
 * Turns a kind of place or staff into the fixed name that saved keys contain.
 */
#include "config/EntityType.h"

namespace config {

std::string_view EntityTypeName(EntityType type) {
    // There is no default branch, so a compiler that warns on unhandled enumerators points out a
    // kind added without a name here.
    switch (type) {
        case EntityType::None:
            return "None";
        case EntityType::Reception:
            return "Reception";
        case EntityType::Room:
            return "Room";
        case EntityType::WC:
            return "WC";
        case EntityType::Cleaner:
            return "Cleaner";
        case EntityType::Utility:
            return "Utility";
        case EntityType::Area:
            return "Area";
        case EntityType::Elevator:
            return "Elevator";
        case EntityType::Loader:
            return "Loader";
        case EntityType::Soda:
            return "Soda";
    }
    return {};  // not a declared value
}

}  // namespace config
