#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The in-memory key/value map both stores read from; typed reads fall back to the default.
class PrefsValues {
public:
    using Value = PrefsStore::Value;
    using Map = std::map<std::string, Value, std::less<>>;

    bool Has(std::string_view key) const { return _map.find(key) != _map.end(); }

    int GetInt(std::string_view key, int defaultValue) const {
        auto found = _map.find(key);
        if (found == _map.end()) return defaultValue;
        const int* value = std::get_if<int>(&found->second);
        return value != nullptr ? *value : defaultValue;
    }

    std::string GetString(std::string_view key, std::string_view defaultValue) const {
        auto found = _map.find(key);
        if (found == _map.end()) return std::string(defaultValue);
        const std::string* value = std::get_if<std::string>(&found->second);
        return value != nullptr ? *value : std::string(defaultValue);
    }

    // Returns whether the held value changed; writing the value a key already holds changes nothing.
    bool Set(std::string_view key, Value value) {
        auto found = _map.find(key);
        if (found == _map.end()) {
            _map.emplace(std::string(key), std::move(value));
            return true;
        }
        if (found->second == value) return false;
        found->second = std::move(value);
        return true;
    }

    // Returns whether the key was there.
    bool Erase(std::string_view key) {
        auto found = _map.find(key);
        if (found == _map.end()) return false;
        _map.erase(found);
        return true;
    }

    void Clear() { _map.clear(); }

    const Map& All() const { return _map; }

    std::vector<std::pair<std::string, Value>> Entries() const { return {_map.begin(), _map.end()}; }

private:
    Map _map;
};

}  // namespace engine
