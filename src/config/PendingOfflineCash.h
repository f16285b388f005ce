#pragma once

#include <cstdint>

namespace engine {
class PrefsStore;
}

namespace config {

// Earnings while away that have been counted and not yet paid. They are owed in the save from the
// moment they are counted, so a stop before the player collects them loses nothing, and paying
// takes them off in the same commit as the cash, so nothing is paid twice.
class PendingOfflineCash {
public:
    struct Owed {
        std::int64_t Cash = 0;
        std::int64_t Seconds = 0;  // the away time they were earned in
    };

    explicit PendingOfflineCash(engine::PrefsStore& store) : _store(store) {}

    // What is owed; an unreadable or negative amount reads as nothing owed (with a warning).
    Owed Load() const;
    // Adds to what is owed (a second absence before the first was collected) and asks for a save.
    void Add(std::int64_t cash, std::int64_t seconds);
    // Takes it all off and asks for a save.
    void Clear();

private:
    engine::PrefsStore& _store;
};

}  // namespace config
