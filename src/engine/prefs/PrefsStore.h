#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The key-value preference store: int and string values under text keys.
// Writes are visible to reads at once; they become durable when Save commits them.
// Reading a key with the wrong type gives the default, as reading an absent key does.
class PrefsStore {
public:
    using Value = std::variant<int, std::string>;

    virtual ~PrefsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every change since the last Save in one step.
    virtual void Save() = 0;
    // Every key with its value, sorted by key.
    virtual std::vector<std::pair<std::string, Value>> Entries() const = 0;
};

}  // namespace engine
