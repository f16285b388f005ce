#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsSlot.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"

namespace engine {

// A store kept whole as one JSON object ({"key": 5, "other": "text"}) in a PrefsSlot. Every key is
// read when the store opens; Save writes the whole object in one step, so a save is all or nothing
// and is durable when Save returns (the browser's local storage writes synchronously).
//
// Text in the slot that is not such an object is kept aside by the slot, reported, and the store
// starts empty. A slot that cannot be opened for writing (a private window, a full quota) leaves the
// store in memory: it starts from what the slot holds, if it can read it, the game plays on, and each
// Save tries the slot again (it writes once the slot takes writes and still holds what the run
// started from). Text that cannot be read is overwritten only once its copy aside was written. Both that and
// the first of a run of failed saves are told to the player once, as a player notice (the game shows
// it on screen, in the player's language) and through `tellPlayer` when given, besides the log.
class SlotPrefsStore final : public PrefsStore {
public:
    using PlayerMessage = std::function<void(const LocalText& message)>;

    explicit SlotPrefsStore(std::unique_ptr<PrefsSlot> slot, PlayerMessage tellPlayer = {});

    bool HasKey(std::string_view key) const override { return _values.Has(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::vector<std::pair<std::string, Value>> Entries() const override { return _values.Entries(); }

    // False when the slot could not be opened: the store then lives in memory.
    bool IsPersistent() const { return _persistent; }
    bool HasUnsavedChanges() const override { return _dirty; }

    // The slot's text for these values, and back. Decode returns false (with `problem`) for text that
    // is not a JSON object; a member that is neither an int nor text is skipped with a warning naming it.
    static std::string Encode(const PrefsValues::Map& values);
    static bool Decode(std::string_view text, PrefsValues& values, std::string& problem);

private:
    void TellPlayerOnce(LocalText message);
    // A store that could not write tries its slot again; true when saving can resume.
    bool Reopen();

    std::unique_ptr<PrefsSlot> _slot;
    PlayerMessage _tellPlayer;
    PrefsValues _values;
    bool _persistent = false;
    bool _dirty = false;
    bool _failing = false;                    // the last Save failed
    bool _told = false;                       // the player has been told about a storage problem this run
    bool _neverWrite = false;                 // the slot holds what this run must not write over
    std::optional<std::string> _startedFrom;  // the slot's text as this run last knew it
};

}  // namespace engine
