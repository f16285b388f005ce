#pragma once

#include "config/GameModel.h"
#include "engine/CalendarClock.h"
#include "engine/prefs/PrefsStore.h"

namespace config {

// Keeps the count of consecutive login days. A day counts when a start comes 24 to 48 hours
// after the last counted one; 48 hours or more start the count again at 1. The last counted
// login is stored as ISO 8601 local time, so it reads back the same under any device locale.
class LoginManager {
public:
    LoginManager(engine::PrefsStore& store, const engine::CalendarClock& clock);

    // Updates the streak; runs once per start-up with the model loaded at initialisation.
    void Initialize(GameModel& gameModel);
    // The last counted login. When none is stored, or the stored text cannot be read (logged as a
    // warning), the current time is stored first, so this start counts as the first.
    engine::CalendarTime LoadLastLoginDate();
    // Stores the date and flushes.
    void SaveLoginDate(engine::CalendarTime date);

private:
    engine::PrefsStore& _store;
    const engine::CalendarClock& _clock;
};

}  // namespace config
