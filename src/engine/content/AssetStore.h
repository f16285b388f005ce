#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Json.h"

namespace engine {

// Shared assets by resource path: "configs/rooms/standard" is the file
// <content>/resources/configs/rooms/standard.json, whose "type" names its record type.
// Each asset is read once and shared by everyone who refers to it.
class AssetStore {
public:
    template <class T>
    using Reader = std::function<std::shared_ptr<T>(const Json& json, const std::string& file)>;

    explicit AssetStore(std::filesystem::path contentRoot);

    const std::filesystem::path& ContentRoot() const { return _contentRoot; }

    // Every asset type registers its name and reader once.
    template <class T>
    void RegisterType(std::string typeName, Reader<T> read) {
        _types[std::type_index(typeid(T))] =
            TypeEntry{std::move(typeName),
                      [read = std::move(read)](const Json& json, const std::string& file) {
                          return std::static_pointer_cast<void>(read(json, file));
                      },
                      {}};
    }

    // A base type whose files name one of several record types (each read by `read`).
    template <class T>
    void RegisterTypeFamily(std::string familyName, std::vector<std::string> typeNames, Reader<T> read) {
        RegisterType<T>(std::move(familyName), std::move(read));
        _types[std::type_index(typeid(T))].accepted = std::move(typeNames);
    }

    // Throws ContentError when the file is missing or broken, is of another type, or the
    // path leaves the resources folder.
    template <class T>
    std::shared_ptr<T> Load(std::string_view resourcePath) {
        return std::static_pointer_cast<T>(LoadErased(resourcePath, std::type_index(typeid(T))));
    }

    // The raw JSON of a resource file (templates are read this way).
    Json ReadResource(std::string_view resourcePath, std::string* displayName = nullptr) const;
    std::string DisplayNameOf(std::string_view resourcePath) const;

    // The assets of type T read so far whose resource path starts with `prefix`.
    template <class T>
    std::vector<std::shared_ptr<T>> CachedUnder(std::string_view prefix) const {
        std::vector<std::shared_ptr<T>> found;
        for (auto it = _cache.lower_bound(prefix); it != _cache.end() && it->first.starts_with(prefix);
             ++it) {
            if (it->second.type == std::type_index(typeid(T)))
                found.push_back(std::static_pointer_cast<T>(it->second.asset));
        }
        return found;
    }

    // Forgets a cached asset; the next Load reads the file again.
    void Release(std::string_view resourcePath) { _cache.erase(std::string(resourcePath)); }
    void Clear() { _cache.clear(); }

private:
    struct TypeEntry {
        std::string name;
        std::function<std::shared_ptr<void>(const Json&, const std::string&)> read;
        std::vector<std::string> accepted;  // record types a family reads; empty: only `name`
    };
    struct CacheEntry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };

    std::shared_ptr<void> LoadErased(std::string_view resourcePath, std::type_index type);

    std::filesystem::path _contentRoot;
    std::unordered_map<std::type_index, TypeEntry> _types;
    std::map<std::string, CacheEntry, std::less<>> _cache;
};

}  // namespace engine
