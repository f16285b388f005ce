#pragma once

#include <memory>

#include "config/AreaConfig.h"

namespace level {

// A floor section of the hotel that opens by hotel level.
class AreaController {
public:
    explicit AreaController(std::shared_ptr<const config::AreaConfig> config) : _config(std::move(config)) {}
    virtual ~AreaController() = default;

    const config::AreaConfig& Config() const { return *_config; }

private:
    std::shared_ptr<const config::AreaConfig> _config;
};

}  // namespace level
