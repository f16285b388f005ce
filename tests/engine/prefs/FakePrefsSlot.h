#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsSlot.h"

namespace engine::prefs_testing {

// What a slot's storage holds across the stores opened on it, like the browser's storage across
// visits; a test can make the storage refuse to open or to write.
struct SlotStorage {
    std::optional<std::string> text;
    std::vector<std::string> keptAside;
    std::string refuseOpen;   // non-empty: Open fails with this reason
    std::string refuseWrite;  // non-empty: Write fails with this reason
    bool refuseKeepAside = false;
    int writes = 0;
};

class FakePrefsSlot final : public PrefsSlot {
public:
    explicit FakePrefsSlot(std::shared_ptr<SlotStorage> storage) : _storage(std::move(storage)) {}

    bool Open(std::string& problem) override {
        problem = _storage->refuseOpen;
        return problem.empty();
    }
    std::optional<std::string> Read() override { return _storage->text; }
    bool Write(std::string_view text, std::string& problem) override {
        problem = _storage->refuseWrite;
        if (!problem.empty()) return false;
        _storage->text = std::string(text);
        ++_storage->writes;
        return true;
    }
    bool KeepAside(std::string_view text) override {
        if (_storage->refuseKeepAside) return false;
        _storage->keptAside.emplace_back(text);
        return true;
    }

private:
    std::shared_ptr<SlotStorage> _storage;
};

}  // namespace engine::prefs_testing
