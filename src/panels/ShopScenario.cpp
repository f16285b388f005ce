/*
 * Keeps the cool-down of one product in the preferences and works out how long the next one lasts.
 * Nothing is cached here: each question reads the saved keys again, so separate objects for the
 * same product and store agree. The caller passes in the present time, which also stands in for a
 * missing or unreadable date. Advance ties the parts together: the reset check, the step, the
 * duration, then the new end date.
 */
#include "panels/ShopScenario.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>

#include "config/ShopProductConfig.h"
#include "core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace ui {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// 0001-01-01 to 1970-01-01 in ticks of 100 ns.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

std::string FormatShopDate(engine::CalendarTime time) {
    // The moment 1970-01-01 00:00 UTC is written as 621355968000000000, and one second later is
    // 10,000,000 more.
    const auto sinceUnix = std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
    return std::to_string(kUnixEpochTicks + sinceUnix);
}

std::optional<engine::CalendarTime> ParseShopDate(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be a number: "12a" stops short of the end, an empty text fails to
    // parse, and a negative count is refused.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) return std::nullopt;
    // The system clock counts nanoseconds from 1970 in 64 bits: about 292 years either way.
    const std::int64_t sinceUnix = ticks - kUnixEpochTicks;
    // A tick is 100 ns, so a hundredth of the 64-bit range is the most that can be turned into
    // nanoseconds without overflow.
    constexpr std::int64_t kRange = std::numeric_limits<std::int64_t>::max() / 100;
    if (sinceUnix > kRange || sinceUnix < -kRange) return std::nullopt;
    return engine::CalendarTime(std::chrono::duration_cast<engine::CalendarTime::duration>(Ticks(sinceUnix)));
}

ShopScenario::ShopScenario(engine::PrefsStore& prefs, std::string productID, Rules rules)
    : _prefs(prefs), _productID(std::move(productID)), _rules(std::move(rules)) {}

const std::vector<int>& ShopScenario::CooldownsFor(const config::ShopProductWithScenarioConfig& product,
                                                   bool debugBuild) {
    return debugBuild ? product.ScenarioDebug : product.Scenario;
}

// Falling back to now makes the time left zero, so a product with no usable date is free instead
// of locked.
engine::CalendarTime ShopScenario::ReadDate(std::string_view suffix, engine::CalendarTime now) const {
    const std::string key = Key(suffix);
    if (!_prefs.HasKey(key)) return now;
    const std::string text = _prefs.GetString(key);
    if (text.empty()) return now;
    if (auto date = ParseShopDate(text)) return *date;
    core::Log::Warning("Product " + _productID + ": the saved " + std::string(suffix) + " \"" + text +
                       "\" is not a date; it counts as now");
    return now;
}

void ShopScenario::WriteDate(std::string_view suffix, engine::CalendarTime time) {
    _prefs.SetString(Key(suffix), FormatShopDate(time));
    _prefs.Save();
}

engine::CalendarTime ShopScenario::ScenarioDate(engine::CalendarTime now) const {
    return ReadDate(kScenarioDatePrefix, now);
}

engine::CalendarTime ShopScenario::AllScenariosDate(engine::CalendarTime now) const {
    return ReadDate(kAllScenariosDatePrefix, now);
}

int ShopScenario::ScenarioIndex() const {
    return _prefs.GetInt(Key(kScenarioIndexPrefix), 0);
}

double ShopScenario::SecondsLeft(engine::CalendarTime now) const {
    return std::chrono::duration<double>(ScenarioDate(now) - now).count();
}

// On a product's first use no reset date is saved, so it reads as now, the difference is zero and
// the first cycle begins here.
bool ShopScenario::CheckIsNeedReset(engine::CalendarTime now) {
    const engine::CalendarTime reset = AllScenariosDate(now);
    core::Log::Info("Product: " + _productID +
                    ". all scenarios reset date: " + engine::FormatLocalIso(reset));
    if (std::chrono::duration<double>(reset - now).count() > 0) return false;
    // Counted from now and not from the old date: after a long absence one full new cycle starts,
    // with no missed cycles to catch up.
    const engine::CalendarTime next = now + std::chrono::hours(_rules.AllScenariosDurationHrs);
    WriteDate(kAllScenariosDatePrefix, next);
    // Ends any cool-down still running, so the product is free as soon as the ladder restarts.
    WriteDate(kScenarioDatePrefix, now);
    _prefs.SetInt(Key(kScenarioIndexPrefix), 0);
    _prefs.Save();
    core::Log::Info("Reseted. New all scenarios reset date " + engine::FormatLocalIso(next));
    return true;
}

// Holds the step within the list: with cool-downs 5, 10 and 30, step 1 gives 10, and steps 2 and 7
// both give 30.
int ShopScenario::GetNewDuration() const {
    if (_rules.Cooldowns.empty()) return _rules.NoScenarioDurationMinutes;
    const int step = ScenarioIndex();
    if (step < 0) return _rules.Cooldowns.front();
    if (static_cast<size_t>(step) >= _rules.Cooldowns.size()) return _rules.Cooldowns.back();
    return _rules.Cooldowns[static_cast<size_t>(step)];
}

// The reset check comes first because it sets the step to 0 and the cool-down's end to now; run
// later, it would wipe out what is written here. The duration is read after the step has moved:
// with cool-downs 5, 10 and 30, a reward at step 0 moves to step 1, saves an end 10 minutes ahead
// and returns 10.
int ShopScenario::Advance(engine::CalendarTime now) {
    CheckIsNeedReset(now);
    _prefs.SetInt(Key(kScenarioIndexPrefix), ScenarioIndex() + 1);
    _prefs.Save();
    const int minutes = GetNewDuration();
    WriteDate(kScenarioDatePrefix, now + std::chrono::minutes(minutes));
    return minutes;
}

}  // namespace ui
