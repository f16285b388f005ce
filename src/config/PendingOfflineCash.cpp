/*
 * Keeps the owed cash and its away time under two preference keys, the cash as decimal text and
 * the seconds as an int. Add builds on what Load returns and writes both keys before a single
 * Save; Clear deletes both the same way, so the pair changes together.
 */
#include "config/PendingOfflineCash.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "config/SaveKeys.h"
#include "core/Log.h"
#include "core/Saturating.h"
#include "engine/prefs/PrefsStore.h"

namespace config {

PendingOfflineCash::Owed PendingOfflineCash::Load() const {
    Owed owed;
    const std::string text = _store.GetString(keys::kPendingOfflineCash);
    if (text.empty()) return owed;
    std::int64_t cash = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cash);
    // The whole text must be one number: "12x" stops early and a value beyond 64 bits sets the
    // error, and both are refused.
    if (error != std::errc() || end != text.data() + text.size() || cash < 0) {
        core::Log::Warning("Saved value of " + std::string(keys::kPendingOfflineCash) + " (\"" + text +
                           "\") is not an amount of cash; nothing is owed");
        return owed;
    }
    owed.Cash = cash;
    owed.Seconds = std::max(0, _store.GetInt(keys::kPendingOfflineSeconds));
    return owed;
}

void PendingOfflineCash::Add(std::int64_t cash, std::int64_t seconds) {
    // An unreadable amount loads as zero, so the writes below replace it with the new cash alone.
    const Owed owed = Load();
    const std::int64_t total = core::SaturatingAdd<std::int64_t>(owed.Cash, std::max<std::int64_t>(0, cash));
    // Capped here because the store takes the seconds as an int, and the cast below must not
    // overflow.
    const std::int64_t time = std::min<std::int64_t>(owed.Seconds + std::max<std::int64_t>(0, seconds),
                                                     std::numeric_limits<int>::max());
    _store.SetString(keys::kPendingOfflineCash, std::to_string(total));
    _store.SetInt(keys::kPendingOfflineSeconds, static_cast<int>(time));
    _store.Save();
}

void PendingOfflineCash::Clear() {
    _store.DeleteKey(keys::kPendingOfflineCash);
    _store.DeleteKey(keys::kPendingOfflineSeconds);
    _store.Save();
}

}  // namespace config
