#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigReader.h"
#include "config/ConfigValidation.h"
#include "config/EntityConfig.h"
#include "engine/content/AssetStore.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace config {

// What a record type brings to the table of record types: how its asset is read, how it is
// checked, and how it is offered to the asset store. The game's own records (GameConfig, the shop's
// products) are listed in ConfigReader.cpp; each kind of place or staff offers its record from its
// row in the kinds table (level/world/Kinds.cpp), with a <Kind>RecordType() written next to the
// record's reader and checker.
struct ConfigRecordType {
    std::string_view name;  // the asset's "type"
    std::shared_ptr<ConfigAsset> (*read)(engine::FieldReader& reader);
    std::vector<ConfigProblem> (*validate)(const ConfigAsset& asset);  // called with a record of this type
    void (*registerAsset)(engine::AssetStore& assets);  // nullptr: offered with a family instead
};

// Every record type: the game's own and those the kinds offered (before they did, a place's
// record is an unknown type).
const std::vector<ConfigRecordType>& ConfigRecordTypes();

// The kinds table offers its kinds' record types here, once, before any content is read; a row
// whose name is listed already is left out.
void OfferRecordTypes(const std::vector<ConfigRecordType>& rows);

// The record types of the kinds that were there first; their readers are in ConfigReader.cpp.
ConfigRecordType AreaRecordType();
ConfigRecordType RoomRecordType();
ConfigRecordType ToiletRecordType();
ConfigRecordType ReceptionRecordType();
ConfigRecordType CleanerRecordType();
ConfigRecordType LoaderRecordType();
ConfigRecordType UtilityRecordType();
ConfigRecordType ElevatorRecordType();

// A record type's row: read by `read`, checked by `Validate`, offered to the asset store under its
// type name unless `ownAsset` is false (then a family offers it).
template <class T, std::vector<ConfigProblem> (*Validate)(const T&)>
ConfigRecordType RecordRow(std::shared_ptr<ConfigAsset> (*read)(engine::FieldReader&), bool ownAsset = true) {
    const auto validate = [](const ConfigAsset& asset) { return Validate(static_cast<const T&>(asset)); };
    const auto offer = [](engine::AssetStore& assets) {
        assets.RegisterType<T>(std::string(T::kTypeName), &ReadConfigAssetAs<T>);
    };
    return {T::kTypeName, read, validate, ownAsset ? +offer : nullptr};
}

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
