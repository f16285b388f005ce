#include "ads/AdvertPacing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/prefs/PrefsStore.h"

namespace ads {

AdvertPacing::AdvertPacing(engine::PrefsStore& prefs, Rules rules) : _prefs(prefs), _rules(rules) {
    // A moment later than the play so far cannot be right (a damaged or older save): it is taken
    // as now, so no wait lasts longer than its rule says.
    if (_prefs.HasKey(kLastAdvertKey) && _prefs.GetInt(kLastAdvertKey, 0) > SavedSeconds())
        WriteSeconds(kLastAdvertKey, PlaySeconds());
    if (_prefs.HasKey(kBonusReadyKey) &&
        _prefs.GetInt(kBonusReadyKey, 0) > PlaySeconds() + _rules.BonusCooldown)
        StartBonusCooldown();
}

std::int64_t AdvertPacing::SavedSeconds() const {
    // A negative count (a damaged save) starts again from nothing rather than owing play.
    return std::max(0, _prefs.GetInt(kPlaySecondsKey, 0));
}

void AdvertPacing::AddSavedSeconds(std::int64_t seconds) {
    const std::int64_t total =
        std::min<std::int64_t>(SavedSeconds() + seconds, std::numeric_limits<int>::max());
    _prefs.SetInt(kPlaySecondsKey, static_cast<int>(total));
    _prefs.Save();
}

void AdvertPacing::AddPlayTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    _unsaved += seconds;
    if (_unsaved < 1.0) return;
    const double whole = std::floor(_unsaved);
    _unsaved -= whole;
    AddSavedSeconds(static_cast<std::int64_t>(std::min<double>(whole, std::numeric_limits<int>::max())));
}

void AdvertPacing::SavePlayTime() {
    if (_unsaved <= 0) return;
    // Rounded up, so a run of a fraction of a second still counts.
    _unsaved = 0;
    AddSavedSeconds(1);
}

double AdvertPacing::ReadSeconds(std::string_view key) const {
    return std::clamp<double>(_prefs.GetInt(key, 0), 0.0, PlaySeconds());
}

void AdvertPacing::WriteSeconds(std::string_view key, double seconds) {
    _prefs.SetInt(
        key, static_cast<int>(std::clamp<double>(std::floor(seconds), 0.0, std::numeric_limits<int>::max())));
    _prefs.Save();
}

std::optional<std::string_view> AdvertPacing::InterstitialDeclined(int hotel, int level) const {
    const double now = PlaySeconds();
    if (now < _rules.FirstDelay) return kReasonFirstMinutes;
    if (hotel <= kFirstHotel && level < _rules.FirstLevel) return kReasonFirstLevel;
    if (_prefs.HasKey(kLastAdvertKey) && now - ReadSeconds(kLastAdvertKey) < _rules.MinInterval)
        return kReasonInterval;
    if (_quietUntil && now < *_quietUntil) return kReasonQuiet;
    return std::nullopt;
}

void AdvertPacing::NoteInterstitialShown() {
    WriteSeconds(kLastAdvertKey, PlaySeconds());
}

void AdvertPacing::NoteRewardedWatched() {
    WriteSeconds(kLastAdvertKey, PlaySeconds());
}

void AdvertPacing::NoteQuietEvent() {
    if (_rules.QuietAfterEvent > 0) _quietUntil = PlaySeconds() + _rules.QuietAfterEvent;
}

double AdvertPacing::BonusSecondsLeft() const {
    if (!_prefs.HasKey(kBonusReadyKey)) return 0;
    return static_cast<double>(_prefs.GetInt(kBonusReadyKey, 0)) - PlaySeconds();
}

void AdvertPacing::StartBonusCooldown() {
    if (_rules.BonusCooldown <= 0) {
        _prefs.DeleteKey(kBonusReadyKey);
        _prefs.Save();
        return;
    }
    WriteSeconds(kBonusReadyKey, std::ceil(PlaySeconds() + _rules.BonusCooldown));
}

}  // namespace ads
