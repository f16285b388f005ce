#pragma once

#include <string>

#include "config/AttributeConfig.h"
#include "core/Observable.h"

namespace level {

// One attribute of a character as the characters panel shows it: the value every character has
// plus this character's bonus.
class AttributeModel : public core::Observable {
public:
    AttributeModel(const config::AttributeConfig& config, float addValue)
        : Label(config.LabelKey),
          Type(config.Type),
          Icon(config.Icon),
          NominalValue(config.NominalValue),
          AddValue(addValue) {}

    float Value() const { return NominalValue + AddValue; }

    std::string Label;
    config::AttributeType Type;
    std::string Icon;  // sprite resource name
    float NominalValue;
    float AddValue;
};

}  // namespace level
