#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "config/ConfigAsset.h"
#include "config/GameConfig.h"
#include "engine/Json.h"
#include "engine/content/ContentError.h"

namespace config {

// Reading configuration assets from JSON, through engine::FieldReader like every other content.
//
// An asset is one object: {"type": "<record name>", <the record's fields by name>}. Nested records
// (the arrays of GameConfig, per-level arrays, a character's unlock condition) are written inline
// without "type"; an unlock condition is chosen by its own "Type" member. Enumerations are written
// by name ("WalkSpeed") or by number. Fields with a default in the record may be left out, as may
// sprite and mesh names and ScenarioDebug; every other field is required. A missing field, a value
// of the wrong type, an unknown enumeration name, an unknown "type" or an unknown member throws
// engine::ContentError naming `file` and the JSON pointer of the offending value.

// Reads any asset, dispatching on "type". A GameConfig comes back with Init already run.
std::shared_ptr<ConfigAsset> ReadConfigAsset(const engine::Json& json, const std::string& file);

// Reads the asset and requires it to be of type T (RoomConfig, ToiletConfig, …).
template <class T>
std::shared_ptr<T> ReadConfigAssetAs(const engine::Json& json, const std::string& file) {
    std::shared_ptr<ConfigAsset> asset = ReadConfigAsset(json, file);
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
    throw engine::ContentError(
        file, "/type",
        "expected a " + std::string(T::kTypeName) + ", found a " + std::string(asset->TypeName()));
}

// A GameConfig with its maps built (the game's "Load").
std::shared_ptr<GameConfig> ReadGameConfig(const engine::Json& json, const std::string& file);

// Reads and parses a file (engine::ReadJsonFile); errors name the file as given. Throws
// ContentError when it cannot be read or is not JSON.
engine::Json ReadJsonFile(const std::filesystem::path& path);

// The names accepted in "type".
bool IsConfigAssetTypeName(std::string_view name);

}  // namespace config
