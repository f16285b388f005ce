/*
 * Turns a series of game states into a printed pacing report. Look compares what is owned with the
 * previous look, passes each change to Purchase, which tracks the longest wait, and notes when
 * levels and the elevator were reached. States must come in order of game time, since each look
 * replaces the remembered ownership.
 */
#include "support/PacingLog.h"

#include <cmath>
#include <cstdio>

#include "support/HotelPlayer.h"

namespace testsupport {
namespace {

// Every place and member of staff: whether it is bought, and its level.
std::map<std::string, std::pair<bool, int>> Owned(const engine::Json& state) {
    std::map<std::string, std::pair<bool, int>> owned;
    for (const char* list : {"places", "staff"}) {
        for (const engine::Json& entry : state.at(list))
            owned[entry.at("id").get<std::string>()] = {entry.at("bought").get<bool>(),
                                                        entry.at("lvl").get<int>()};
    }
    return owned;
}

}  // namespace

void PacingLog::Look(const engine::Json& state) {
    const double time = state.at("time").get<double>();
    const std::map<std::string, std::pair<bool, int>> owned = Owned(state);
    // The first state only sets the baseline, so what is already owned then is no purchase. Later,
    // an entry new to the list counts as one, as does a change of level.
    if (!_owned.empty()) {
        for (const auto& [id, now] : owned) {
            const auto before = _owned.find(id);
            if (before != _owned.end() && before->second == now) continue;
            Purchase(time, id);
        }
    }
    _owned = owned;
    if (_elevator < 0 && HotelPlayer::Elevator(state).at("bought").get<bool>()) _elevator = Since(time);
    // There is one entry per level from 2 up, so a first look at level 4 adds three with the same
    // time.
    const int level = state.at("level").get<int>();
    while (static_cast<int>(_levels.size()) + 1 < level) _levels.push_back(Since(time));
}

void PacingLog::Print(const char* name) const {
    std::printf("[ pacing ] %s\n", name);
    std::printf("[ pacing ] %-8s %12s %12s\n", "level", "reached at", "after");
    double before = 0;
    for (size_t i = 0; i < _levels.size(); ++i) {
        // Index 0 holds level 2, hence i + 2.
        std::printf("[ pacing ] %-8zu %12s %12s\n", i + 2, Clock(_levels[i]).c_str(),
                    Clock(_levels[i] - before).c_str());
        before = _levels[i];
    }
    if (_elevator >= 0)
        std::printf("[ pacing ] %-8s %12s %12s\n", "elevator", Clock(_elevator).c_str(),
                    Clock(_elevator - before).c_str());
    std::printf("[ pacing ] purchases %zu, longest wait between two %s (ended by %s at %s)\n", _purchases,
                Clock(_longestWait).c_str(), _longestWaitEnd.c_str(), Clock(_longestWaitAt).c_str());
}

std::string PacingLog::Clock(double seconds) {
    char text[32];
    // Rounding comes before the split into minutes and seconds, so 59.6 gives 1:00 and not 0:60.
    const int whole = static_cast<int>(std::lround(seconds));
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void PacingLog::Purchase(double time, const std::string& id) {
    ++_purchases;
    // Of two equal waits the earlier one is kept. Purchases found in the same look share one time,
    // so only the first can end a wait.
    if (time - _lastPurchase > _longestWait) {
        _longestWait = time - _lastPurchase;
        _longestWaitEnd = id;
        _longestWaitAt = Since(time);
    }
    _lastPurchase = time;
}

}  // namespace testsupport
