#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigValidation.h"
#include "config/EntityConfig.h"

namespace engine {
class AssetStore;
class FieldReader;
}  // namespace engine

namespace config {

// What a record type brings to the table of record types (see ConfigRecordTypes in ConfigReader.cpp):
// how its asset is read, how it is checked, and how it is offered to the asset store. A record
// type of a new kind writes its reader and checker next to its record and adds one row.
struct ConfigRecordType {
    std::string_view name;  // the asset's "type"
    std::shared_ptr<ConfigAsset> (*read)(engine::FieldReader& reader);
    std::vector<ConfigProblem> (*validate)(const ConfigAsset& asset);  // called with a record of this type
    void (*registerAsset)(engine::AssetStore& assets);  // nullptr: offered with a family instead
};

// Every record type, in the order "type" is matched.
const std::vector<ConfigRecordType>& ConfigRecordTypes();

// The pieces records are read and checked with.
namespace records {

using Problems = std::vector<ConfigProblem>;

// "Number" and "Area", which every place and member of staff has.
void ReadEntity(engine::FieldReader& reader, EntityConfig& out);
void ValidateEntity(Problems& problems, const EntityConfig& config);

void AtLeast(Problems& problems, const std::string& path, int value, int minimum);
// A length of time in seconds: a real number, 0 or more.
void Seconds(Problems& problems, const std::string& path, float value);

template <class Lvl>
void NeedsLevels(Problems& problems, const std::vector<Lvl>& lvls) {
    if (lvls.empty()) problems.push_back({"/Lvls", "must have at least one entry (level 0)"});
}

}  // namespace records
}  // namespace config
