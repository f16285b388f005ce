#pragma once

#include <array>
#include <string_view>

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

}  // namespace config
