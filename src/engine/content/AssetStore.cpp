/*
 * Finds an asset by resource path and type, reading its JSON only when the path is not cached yet.
 * LoadErased picks the reader registered for the C++ type, then checks the cache, then reads the
 * file, compares its declared type and runs the reader. Type mismatches and malformed files
 * surface as ContentError, while asking for an unregistered type is a logic_error.
 */
#include "engine/content/AssetStore.h"

#include <algorithm>

#include <stdexcept>

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ResourcePath.h"

namespace engine {

AssetStore::AssetStore(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

std::string AssetStore::DisplayNameOf(std::string_view resourcePath) const {
    return "resources/" + std::string(resourcePath) + ".json";
}

Json AssetStore::ReadResource(std::string_view resourcePath, std::string* displayName) const {
    std::filesystem::path file;
    try {
        file = ResolveResourcePath(_contentRoot, resourcePath);
    } catch (const std::invalid_argument& error) {
        // No file was resolved, so the error carries the resource path as it was given.
        throw ContentError(std::string(resourcePath), "", error.what());
    }
    if (displayName != nullptr) *displayName = DisplayName(file, _contentRoot);
    return ReadJsonFile(file, _contentRoot);
}

std::shared_ptr<void> AssetStore::LoadErased(std::string_view resourcePath, std::type_index type) {
    const auto typeEntry = _types.find(type);
    if (typeEntry == _types.end()) {
        throw std::logic_error("no asset reader registered for " + std::string(type.name()));
    }
    if (auto cached = _cache.find(resourcePath); cached != _cache.end()) {
        // The cache is keyed by path alone, and Load casts the untyped pointer without a check, so
        // a path cached as another type must stop here.
        if (cached->second.type != type) {
            throw ContentError(DisplayNameOf(resourcePath), "/type", "is not a " + typeEntry->second.name);
        }
        return cached->second.asset;
    }
    std::string file;
    const Json json = ReadResource(resourcePath, &file);
    if (!json.is_object()) throw ContentError(file, "", "expected an object");
    const auto declared = json.find("type");
    if (declared == json.end() || !declared->is_string()) {
        throw ContentError(file, "/type", "is required and must name the record type");
    }
    const std::vector<std::string>& accepted = typeEntry->second.accepted;
    const bool known = accepted.empty() ? declared->get<std::string>() == typeEntry->second.name
                                        : std::find(accepted.begin(), accepted.end(),
                                                    declared->get<std::string>()) != accepted.end();
    if (!known) {
        throw ContentError(
            file, "/type",
            "is \"" + declared->get<std::string>() + "\", but a " + typeEntry->second.name + " is needed");
    }
    // The reader runs before anything is stored, so if it throws, the cache gains no entry from
    // this call and the next Load reads the file again.
    std::shared_ptr<void> asset = typeEntry->second.read(json, file);
    _cache.emplace(std::string(resourcePath), CacheEntry{type, asset});
    return asset;
}

}  // namespace engine
