#pragma once

#include <string>

namespace engine {
class PrefsStore;
}

namespace config {

// The seven-day reward calendar, laid over the consecutive-login count: the streak's day n is the
// calendar's day (n − 1) mod 7 + 1, so a missed day starts it over exactly when the streak does,
// and each counted login (its stored login date) can be claimed once. A clock set back leaves the
// login date, and with it the claim, where they were.
class DailyRewardCalendar {
public:
    explicit DailyRewardCalendar(engine::PrefsStore& store) : _store(store) {}

    // Today's day of the calendar, 1 … 7.
    int Day() const;
    // Whether today's reward has been claimed. Without a counted login there is nothing to claim.
    bool Claimed() const;
    bool CanClaim() const { return HasLogin() && !Claimed(); }
    // Whether the calendar opened by itself for today's login.
    bool ShownToday() const;
    void MarkShownToday();
    // Marks today's day claimed (saved) and returns true; false, changing nothing, when it cannot be.
    bool Claim();
    // The day claimed last, 0 when none was.
    int LastClaimedDay() const;

private:
    std::string Login() const;
    bool HasLogin() const { return !Login().empty(); }

    engine::PrefsStore& _store;
};

}  // namespace config
