#pragma once

#include <string>

#include "config/ConfigEnums.h"

namespace config {

struct AttributeConfig {
    std::string LabelKey;
    AttributeType Type = AttributeType::Capacity;
    std::string Icon;          // sprite resource name
    float NominalValue = 0.f;  // the base value every character has
};

// One character's bonus on one attribute.
struct AttributeInfo {
    AttributeType Type = AttributeType::Capacity;
    float AddValue = 0.f;  // added to the attribute's NominalValue
};

}  // namespace config
