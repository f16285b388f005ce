#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"

namespace engine {

// A store that lives in memory only, for tests. Save always succeeds; it is counted and takes a
// snapshot, so a test can check that a change was written through and see what a restart would find.
class MemoryPrefsStore final : public PrefsStore {
public:
    MemoryPrefsStore() = default;
    // Starts with these entries as already saved, like a store reopened on a file holding them
    // (pass another store's SavedEntries() to simulate a restart).
    explicit MemoryPrefsStore(const std::vector<std::pair<std::string, Value>>& savedEntries);

    bool HasKey(std::string_view key) const override { return _values.Has(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::vector<std::pair<std::string, Value>> Entries() const override { return _values.Entries(); }

    // How many times Save was called.
    int SaveCount() const { return _saveCount; }
    // What the last Save committed, sorted by key.
    std::vector<std::pair<std::string, Value>> SavedEntries() const { return _saved.Entries(); }
    // Whether the entries differ from what the last Save committed.
    bool HasUnsavedChanges() const override { return _values.All() != _saved.All(); }

private:
    PrefsValues _values;
    PrefsValues _saved;
    int _saveCount = 0;
};

}  // namespace engine
