#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace config {

// Goods a character carries. Saved as integers in the player's record.
enum class InventoryType {
    None = 0,
    ToiletPaper = 1,
    SodaCan = 2,
};

inline constexpr std::array kInventoryTypes = {InventoryType::None, InventoryType::ToiletPaper,
                                               InventoryType::SodaCan};

inline std::string_view InventoryTypeName(InventoryType type) {
    switch (type) {
        case InventoryType::None:
            return "None";
        case InventoryType::ToiletPaper:
            return "ToiletPaper";
        case InventoryType::SodaCan:
            return "SodaCan";
    }
    return {};  // not a declared value
}

// Content writes it by name ("ToiletPaper") or by number.
inline engine::EnumNameList<InventoryType> EnumNames(InventoryType) {
    return {"InventoryType", kInventoryTypes, &InventoryTypeName};
}

}  // namespace config
