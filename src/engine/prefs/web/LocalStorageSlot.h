#pragma once

#include <string>

#include "engine/prefs/PrefsSlot.h"

namespace engine {

// A PrefsSlot in the browser's local storage under one key. Local storage rather than IndexedDB:
// its writes are synchronous, so a save is on disk when Save returns and a purchase made a moment
// before the tab closes is there on the next visit; IndexedDB commits later, after the frame, and a
// closing tab can drop the transaction. The whole save is a few kilobytes, far below its quota.
class LocalStorageSlot final : public PrefsSlot {
public:
    explicit LocalStorageSlot(std::string key) : _key(std::move(key)) {}

    bool Open(std::string& problem) override;
    std::optional<std::string> Read() override;
    bool Write(std::string_view text, std::string& problem) override;
    bool KeepAside(std::string_view text) override;

private:
    std::string _key;
};

}  // namespace engine
