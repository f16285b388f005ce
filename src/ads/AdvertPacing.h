#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class PrefsStore;
}

namespace ads {

// When the game may put an advert in front of the player. Interstitials are asked for after every
// purchase; this spaces them out: none in a new game's first minutes or before the first hotel's
// second level, a minimum gap after the last one (or a rewarded advert watched), and none right
// after a level-up or a panel. The gameplay bar's bonus advert comes back after a cool-down.
// Everything counts seconds of play, saved, so a restart neither resets nor skips a wait.
class AdvertPacing {
public:
    struct Rules {
        double FirstDelay = 0;       // seconds of play before the first interstitial
        int FirstLevel = 0;          // the first hotel's level before the first interstitial
        double MinInterval = 0;      // seconds between two interstitials
        double QuietAfterEvent = 0;  // seconds after a level-up or an opened panel
        double BonusCooldown = 0;    // seconds before the bonus advert is offered again
    };

    static constexpr std::string_view kPlaySecondsKey = "ads_play_seconds";
    static constexpr std::string_view kLastAdvertKey = "ads_last_advert_at";
    static constexpr std::string_view kBonusReadyKey = "ads_bonus_ready_at";

    static constexpr std::string_view kLogDeclined = "Interstitial held back: ";
    static constexpr std::string_view kReasonFirstMinutes = "the game's first minutes";
    static constexpr std::string_view kReasonFirstLevel = "the first hotel's first level";
    static constexpr std::string_view kReasonInterval = "too soon after the last advert";
    static constexpr std::string_view kReasonQuiet = "right after a level-up or a panel";

    AdvertPacing(engine::PrefsStore& prefs, Rules rules);

    const Rules& GetRules() const { return _rules; }

    // Seconds of play so far, over every run.
    double PlaySeconds() const { return static_cast<double>(SavedSeconds()) + _unsaved; }
    // Counts play; the whole seconds are saved as they pass.
    void AddPlayTime(double seconds);
    // Writes what is counted of the current second too (play is ending).
    void SavePlayTime();

    // Why an interstitial asked for now must wait, or nothing when it may show. `hotel` and `level`
    // are where the player is: any hotel after the first is past the first hotel's levels.
    std::optional<std::string_view> InterstitialDeclined(int hotel, int level) const;
    void NoteInterstitialShown();
    // A rewarded advert was watched: the next interstitial waits the full interval.
    void NoteRewardedWatched();
    // A level-up, or a panel the player opened, keeps interstitials away for a moment.
    void NoteQuietEvent();

    // Seconds until the bonus advert is offered again; 0 or less when it is.
    double BonusSecondsLeft() const;
    // The bonus was paid: its cool-down starts.
    void StartBonusCooldown();

    static constexpr int kFirstHotel = 1;

private:
    double ReadSeconds(std::string_view key) const;
    // The whole seconds saved; read afresh, so a change of the store from outside counts.
    std::int64_t SavedSeconds() const;
    void AddSavedSeconds(std::int64_t seconds);
    void WriteSeconds(std::string_view key, double seconds);

    engine::PrefsStore& _prefs;
    Rules _rules;
    double _unsaved = 0;                // play counted since the last whole second saved
    std::optional<double> _quietUntil;  // play seconds; not saved, it lasts a few seconds
};

}  // namespace ads
