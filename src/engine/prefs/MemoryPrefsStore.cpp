/*
 * Reads and writes touch only the live map; Save copies it whole into a second map, and comparing
 * the two shows unsaved changes.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

MemoryPrefsStore::MemoryPrefsStore(const std::vector<std::pair<std::string, Value>>& savedEntries) {
    for (const auto& [key, value] : savedEntries) _values.Set(key, value);
    // Without this copy, the starting entries would count as unsaved changes.
    _saved = _values;
}

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

void MemoryPrefsStore::SetInt(std::string_view key, int value) {
    _values.Set(key, value);
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    _values.Set(key, std::string(value));
}

void MemoryPrefsStore::DeleteKey(std::string_view key) {
    _values.Erase(key);
}

void MemoryPrefsStore::DeleteAll() {
    _values.Clear();
}

bool MemoryPrefsStore::Save() {
    // Counted even when nothing changed since the last call.
    ++_saveCount;
    _saved = _values;
    return true;
}

}  // namespace engine
