#include "config/LoginManager.h"

#include <chrono>
#include <string>

#include "config/SaveKeys.h"
#include "core/Log.h"

namespace config {

LoginManager::LoginManager(engine::PrefsStore& store, const engine::CalendarClock& clock)
    : _store(store), _clock(clock) {}

void LoginManager::Initialize(GameModel& gameModel) {
    const engine::CalendarTime last = LoadLastLoginDate();
    const engine::CalendarTime now = _clock.Now();
    // Whole 24-hour periods, truncated towards zero: negative when the clock was set back.
    const auto days = std::chrono::duration_cast<std::chrono::days>(now - last).count();
    if (days == 1) {
        gameModel.SaveLoginDay();
        SaveLoginDate(now);
    } else if (days >= 2) {
        gameModel.ResetLoginDays();
        SaveLoginDate(now);
    }
}

engine::CalendarTime LoginManager::LoadLastLoginDate() {
    const std::string text = _store.GetString(keys::kLoginDate);
    if (!text.empty()) {
        if (const auto date = engine::ParseLocalIso(text)) return *date;
        core::Log::Warning("Stored login date \"" + text +
                           "\" cannot be read; counting this start as the first");
    }
    const engine::CalendarTime now = _clock.Now();
    SaveLoginDate(now);
    // Read back what was stored, so the first start and later ones see the same whole-second time.
    return engine::ParseLocalIso(engine::FormatLocalIso(now)).value_or(now);
}

void LoginManager::SaveLoginDate(engine::CalendarTime date) {
    _store.SetString(keys::kLoginDate, engine::FormatLocalIso(date));
    _store.Save();
}

}  // namespace config
