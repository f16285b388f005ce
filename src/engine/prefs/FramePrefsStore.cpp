/*
 * Gathers the Save calls of a frame into one commit on the wrapped store. Save only sets
 * _requested; CommitFrame, CommitNow and SaveLastTime all end in Commit, which picks the store's
 * matching save call and records the outcome. That outcome, in _lastCommitFailed and _retryAt,
 * decides what later Save calls return and when CommitFrame tries again.
 */
#include "engine/prefs/FramePrefsStore.h"

#include <cstdio>
#include <variant>

#include "engine/Log.h"

namespace engine {

FramePrefsStore::FramePrefsStore(std::unique_ptr<PrefsStore> store, Clock clock)
    : _store(std::move(store)), _clock(std::move(clock)) {}

FramePrefsStore::~FramePrefsStore() = default;

bool FramePrefsStore::Save() {
    _requested = true;
    // Reports the previous commit, since this one has not happened yet: the first Save after a
    // fault still returns true.
    return !_lastCommitFailed;
}

bool FramePrefsStore::CommitFrame() {
    if (!_requested) {
        // With nothing requested, a commit is made only after a failure and once the retry time
        // has come. A new request skips the wait.
        if (!_lastCommitFailed || _clock() < _retryAt) return !_lastCommitFailed;
    }
    return Commit(CommitKind::FrameEnd);
}

bool FramePrefsStore::CommitNow() {
    return Commit(CommitKind::Now);
}

bool FramePrefsStore::Commit(CommitKind kind) {
    // Cleared before the store is called, and set again below if the store puts the changes off.
    _requested = false;
    const std::uint64_t number = ++_commitNumber;
    if (_commitLog) {
        // Written (to the system, not the disk) before the commit: a kill after this line may or
        // may not have left the commit in the store, a kill before it certainly did not.
        *_commitLog << "begin " << number << ' ' << Digest(_store->Entries()) << std::endl;
    }
    bool saved = false;
    switch (kind) {
        case CommitKind::FrameEnd:
            saved = _store->SaveAtFrameEnd();
            break;
        case CommitKind::Now:
            saved = _store->Save();
            break;
        case CommitKind::LastTime:
            saved = _store->SaveLastTime();
            break;
    }
    _lastCommitFailed = !saved;
    // Counted from the end of the failed attempt, so a slow failure does not use up the interval.
    if (!saved) _retryAt = _clock() + kRetryInterval;
    // The store left the frame's changes for a later frame: asked for again.
    const bool waiting = saved && _store->HasUnsavedChanges();
    if (waiting) _requested = true;
    if (_commitLog)
        *_commitLog << (waiting ? "deferred " : saved ? "done " : "failed ") << number << std::endl;
    return saved;
}

bool FramePrefsStore::SaveLastTime() {
    return Commit(CommitKind::LastTime);
}

std::string FramePrefsStore::CommitAtQuit() {
    // Dropped first, so StorageProblem does not go on showing an earlier quit's failure when this
    // one succeeds.
    _quitMessage.clear();
    _quitNotice = {};
    if (!HasUnsavedChanges()) return {};
    // Success alone is not enough: a store that deferred its changes also returns true, and at
    // quit no later frame will write them.
    if (SaveLastTime() && !_store->HasUnsavedChanges()) return {};
    const std::string where = _store->Location().empty() ? "the game's storage" : _store->Location();
    const std::string problem = _store->StorageProblem();
    const std::string message = "This session's changes could not be saved to " + where + "." +
                                (problem.empty() ? "" : " " + problem);
    LogSink::Instance().Error("Quit with unsaved changes: " + message);
    _quitMessage = message;
    _quitNotice = {"save.quit_unsaved", {where, problem}};
    return message;
}

void FramePrefsStore::LogCommitsTo(const std::filesystem::path& file) {
    _commitLog = std::make_unique<std::ofstream>(file, std::ios::app);
}

std::string FramePrefsStore::Digest(const std::vector<std::pair<std::string, Value>>& entries) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::string_view bytes) {
        for (unsigned char byte : bytes) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
        hash ^= 0xff;  // ends each part, so "ab"+"c" and "a"+"bc" differ
        hash *= 1099511628211ull;
    };
    for (const auto& [key, value] : entries) {
        mix(key);
        if (const int* number = std::get_if<int>(&value)) {
            // The type tag keeps the integer 5 and the string "5" from giving the same digest.
            mix("i");
            mix(std::to_string(*number));
        } else {
            mix("s");
            mix(std::get<std::string>(value));
        }
    }
    // Sixteen hex digits and the terminator; zero padding keeps the length fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace engine
