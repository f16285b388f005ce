#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/text/LocalText.h"

namespace engine {

// The key-value preference store: int and string values under text keys.
// Writes are visible to reads at once; they become durable when Save commits them.
// Reading a key with the wrong type gives the default, as reading an absent key does.
// A key holds one value of one type; writing the other type replaces it.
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
    // Commits every change since the last successful Save in one step. Returns false when the
    // changes could not be committed: the store has then logged an error, the changes stay visible
    // and pending, and the next Save tries them again. Nothing pending counts as success.
    virtual bool Save() = 0;
    // Every key with its value, sorted by key.
    virtual std::vector<std::pair<std::string, Value>> Entries() const = 0;
    // While the store cannot save (its file cannot be opened or written), a sentence saying so, in
    // English for the log and the command line; empty while all is well.
    virtual std::string StorageProblem() const { return {}; }
    // The same for the player, from the string tables.
    virtual LocalText StorageProblemNotice() const { return {}; }

    // Whether changes wait for a successful Save.
    virtual bool HasUnsavedChanges() const { return false; }
    // The commit at the end of a frame: as Save, but a store busy tidying its files off the frame
    // may leave the changes pending (HasUnsavedChanges stays true) for the next frame's call and
    // return true.
    virtual bool SaveAtFrameEnd() { return Save(); }
    // The game is ending: one more Save, without waiting for any retry timer.
    virtual bool SaveLastTime() { return Save(); }
    // Where the store keeps its values, for messages (a file name, the browser's storage).
    virtual std::string Location() const { return {}; }

    // Sentences for the player about something of theirs that was reset or set aside (a damaged
    // save, a value that could not be read); the game shows each once and takes it.
    virtual void AddPlayerNotice(LocalText notice) { _notices.push_back(std::move(notice)); }
    virtual std::vector<LocalText> TakePlayerNotices() { return std::exchange(_notices, {}); }

private:
    std::vector<LocalText> _notices;
};

}  // namespace engine
