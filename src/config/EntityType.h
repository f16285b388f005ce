#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace config {

// Kinds of places and staff. The names are part of the saved keys ("Hotel1Room0"), so they never change.
enum class EntityType {
    None = 0,
    Reception = 1,
    Room = 2,
    WC = 3,
    Cleaner = 4,
    Utility = 5,
    Area = 6,
    Elevator = 7,
    Loader = 8,
    Soda = 9,
};

inline constexpr std::array kEntityTypes = {
    EntityType::None,    EntityType::Reception, EntityType::Room,     EntityType::WC,     EntityType::Cleaner,
    EntityType::Utility, EntityType::Area,      EntityType::Elevator, EntityType::Loader, EntityType::Soda,
};

// Written here, beside the values, so a new kind edits this one file.
constexpr std::string_view EntityTypeName(EntityType type) {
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

// Content writes it by name ("Room") or by number.
inline engine::EnumNameList<EntityType> EnumNames(EntityType) {
    return {"EntityType", kEntityTypes, &EntityTypeName};
}

}  // namespace config
