#pragma once

#include <memory>
#include <string_view>

namespace config {

// A configuration record that is a content asset of its own: a file under content/resources
// whose "type" member names the record. Assets are read once and then only read by the game.
class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;
    // The record's name as written in the asset's "type" member.
    virtual std::string_view TypeName() const = 0;

    // The record as its file has it, kept the first time a renovated hotel scales it (see
    // ScaleHotelEconomy), so every later scaling starts from the file's figures.
    std::shared_ptr<const ConfigAsset> Unscaled;

protected:
    ConfigAsset() = default;
    ConfigAsset(const ConfigAsset&) = default;
    ConfigAsset& operator=(const ConfigAsset&) = default;
};

}  // namespace config
