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
    return !_lastCommitFailed;
}

bool FramePrefsStore::CommitFrame() {
    if (!_requested) {
        if (!_lastCommitFailed || _clock() < _retryAt) return !_lastCommitFailed;
    }
    return CommitNow();
}

bool FramePrefsStore::CommitNow() {
    return Commit(/*lastTime=*/false);
}

bool FramePrefsStore::Commit(bool lastTime) {
    _requested = false;
    const std::uint64_t number = ++_commitNumber;
    if (_commitLog) {
        // Written (to the system, not the disk) before the commit: a kill after this line may or
        // may not have left the commit in the store, a kill before it certainly did not.
        *_commitLog << "begin " << number << ' ' << Digest(_store->Entries()) << std::endl;
    }
    const bool saved = lastTime ? _store->SaveLastTime() : _store->Save();
    _lastCommitFailed = !saved;
    if (!saved) _retryAt = _clock() + kRetryInterval;
    if (_commitLog) *_commitLog << (saved ? "done " : "failed ") << number << std::endl;
    return saved;
}

bool FramePrefsStore::SaveLastTime() {
    return Commit(/*lastTime=*/true);
}

std::string FramePrefsStore::CommitAtQuit() {
    _quitMessage.clear();
    if (!HasUnsavedChanges()) return {};
    if (SaveLastTime() && !_store->HasUnsavedChanges()) return {};
    const std::string where = _store->Location().empty() ? "the game's storage" : _store->Location();
    const std::string problem = _store->StorageProblem();
    const std::string message = "This session's changes could not be saved to " + where + "." +
                                (problem.empty() ? "" : " " + problem);
    LogSink::Instance().Error("Quit with unsaved changes: " + message);
    _quitMessage = message;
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
            mix("i");
            mix(std::to_string(*number));
        } else {
            mix("s");
            mix(std::get<std::string>(value));
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace engine
