#pragma once

#include <cstdint>
#include <string>

#include "engine/prefs/PrefsSlot.h"

namespace engine {

// A PrefsSlot kept twice by the browser, each copy numbered by the commit that wrote it:
// - in local storage under one key (its number under the key + ".sequence"), written synchronously,
//   so a tab that closes right after a save keeps it;
// - in IndexedDB (the page's "hotel" database), written by a transaction with strict durability,
//   which is on disk once it completes: local storage reaches the disk only some time later, and a
//   killed browser loses what it had not written yet.
// The start continues from the copy with the higher number (the page reads the IndexedDB copy before
// the game starts) and says in the log which. A tab that does not hold the save (another tab plays
// it) writes neither copy.
class BrowserSaveSlot final : public PrefsSlot {
public:
    explicit BrowserSaveSlot(std::string key) : _key(std::move(key)) {}

    bool Open(std::string& problem) override;
    std::optional<std::string> Read() override;
    bool Write(std::string_view text, std::string& problem) override;
    bool KeepAside(std::string_view text) override;

private:
    std::string _key;
    std::uint64_t _sequence = 0;  // the highest number either copy holds
    bool _toldWhichCopy = false;  // the start's choice is logged once
};

}  // namespace engine
