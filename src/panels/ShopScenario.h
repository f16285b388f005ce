#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CalendarClock.h"

namespace config {
class ShopProductWithScenarioConfig;
}
namespace engine {
class PrefsStore;
}

namespace ui {

// A shop date as saved: the decimal text of 100-nanosecond ticks since 0001-01-01 00:00 UTC. It is
// always UTC, so a change of time zone or of summer time neither stretches nor cuts a cool-down.
std::string FormatShopDate(engine::CalendarTime time);
// Nothing when the text is not such a number (or lies outside the calendar's range).
std::optional<engine::CalendarTime> ParseShopDate(std::string_view text);

// The cool-down ladder of one advert product of the shop, kept in three saved keys (product id +
// "scenarioDate", "allScenariosDate", "scenarioIndex"). Each reward taken moves one step along the
// list of cool-downs; the whole ladder starts again a fixed number of hours after the cycle began.
class ShopScenario {
public:
    struct Rules {
        std::vector<int> Cooldowns;         // minutes: the list in force (the debug list in a debug build)
        int AllScenariosDurationHrs = 0;    // hours from a cycle's start to the ladder's restart
        int NoScenarioDurationMinutes = 0;  // the cool-down of a product with an empty list
    };

    static constexpr std::string_view kAllScenariosDatePrefix = "allScenariosDate";
    static constexpr std::string_view kScenarioDatePrefix = "scenarioDate";
    static constexpr std::string_view kScenarioIndexPrefix = "scenarioIndex";

    ShopScenario(engine::PrefsStore& prefs, std::string productID, Rules rules);

    // The list in force: the debug list in a debug build (even when it is empty), else the list.
    static const std::vector<int>& CooldownsFor(const config::ShopProductWithScenarioConfig& product,
                                                bool debugBuild);

    // When the current cool-down ends; now when none was saved or the saved date is unreadable.
    engine::CalendarTime ScenarioDate(engine::CalendarTime now) const;
    // When the ladder starts again; now when none was saved (or unreadable).
    engine::CalendarTime AllScenariosDate(engine::CalendarTime now) const;
    int ScenarioIndex() const;
    // Seconds until the product is free again; zero or less means free.
    double SecondsLeft(engine::CalendarTime now) const;

    // Starts the ladder again when its reset time has come. True when it did.
    bool CheckIsNeedReset(engine::CalendarTime now);
    // The cool-down in minutes at the saved step: the empty list's fixed length, the step's entry,
    // or the last entry once past the end.
    int GetNewDuration() const;
    // A reward was taken now: the reset check, one step on, and the new cool-down saved. Returns
    // the new cool-down's minutes.
    int Advance(engine::CalendarTime now);

    const std::string& ProductID() const { return _productID; }

private:
    engine::CalendarTime ReadDate(std::string_view suffix, engine::CalendarTime now) const;
    void WriteDate(std::string_view suffix, engine::CalendarTime time);
    std::string Key(std::string_view suffix) const { return _productID + std::string(suffix); }

    engine::PrefsStore& _prefs;
    std::string _productID;
    Rules _rules;
};

}  // namespace ui
