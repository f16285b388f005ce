#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The game's view of its store: reads and writes go straight to the store underneath, but a Save
// only asks for a commit, and CommitFrame (called once at the end of every frame) makes one commit of
// everything the frame changed. A game action that writes several keys (a pile and the wallet, a
// payment and what is still owed) therefore lands whole or not at all, and a kill loses at most the
// frame it hit.
//
// Save returns false while the last commit failed (the store underneath has logged it and keeps the
// changes pending), so callers that check it still learn about a store that cannot save. A failed
// commit is tried again every kRetryInterval even when nothing new is written, so a fault that
// clears (space freed, a medium writable again) saves the session without waiting for a change.
class FramePrefsStore final : public PrefsStore {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kRetryInterval{5000};

    explicit FramePrefsStore(std::unique_ptr<PrefsStore> store,
                             Clock clock = &std::chrono::steady_clock::now);
    ~FramePrefsStore() override;
    FramePrefsStore(const FramePrefsStore&) = delete;
    FramePrefsStore& operator=(const FramePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override { return _store->HasKey(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const override {
        return _store->GetInt(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return _store->GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _store->SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _store->SetString(key, value); }
    void DeleteKey(std::string_view key) override { _store->DeleteKey(key); }
    void DeleteAll() override { _store->DeleteAll(); }
    bool Save() override;
    std::vector<std::pair<std::string, Value>> Entries() const override { return _store->Entries(); }
    // The quit's message, once a last attempt failed, or what the store underneath says.
    std::string StorageProblem() const override {
        return _quitMessage.empty() ? _store->StorageProblem() : _quitMessage;
    }
    LocalText StorageProblemNotice() const override {
        return _quitMessage.empty() ? _store->StorageProblemNotice() : _quitNotice;
    }
    bool HasUnsavedChanges() const override { return _requested || _store->HasUnsavedChanges(); }
    std::string Location() const override { return _store->Location(); }
    bool SaveLastTime() override;
    void AddPlayerNotice(LocalText notice) override { _store->AddPlayerNotice(std::move(notice)); }
    std::vector<LocalText> TakePlayerNotices() override { return _store->TakePlayerNotices(); }

    // Commits what was saved during the frame; nothing asked, nothing done. Returns whether the
    // store is saved.
    bool CommitFrame();
    // Commits now, for a change made between frames (the driver's prefs commands) and at shutdown.
    bool CommitNow();
    // At quit: commits what is pending, without waiting for a retry timer. When that fails, logs
    // (and returns) a message saying that the session's changes are lost and where they were to go;
    // returns an empty text when all is saved.
    std::string CommitAtQuit();
    // Whether a Save has asked for a commit that has not been made yet.
    bool CommitRequested() const { return _requested; }
    PrefsStore& Underlying() { return *_store; }

    // Appends two lines per commit to `file`: "begin N DIGEST" before it (DIGEST of every entry the
    // commit leaves in the store) and "done N" once it is durable, or "failed N", or "deferred N"
    // when the store left it for a later frame. A test that kills
    // the game at any moment then knows which states the store may hold.
    void LogCommitsTo(const std::filesystem::path& file);

    // A digest of entries (FNV-1a over keys, types and values, in key order), as hex text.
    static std::string Digest(const std::vector<std::pair<std::string, Value>>& entries);

private:
    enum class CommitKind { FrameEnd, Now, LastTime };
    bool Commit(CommitKind kind);

    std::unique_ptr<PrefsStore> _store;
    bool _requested = false;
    bool _lastCommitFailed = false;
    Clock _clock;
    std::string _quitMessage;
    LocalText _quitNotice;
    std::chrono::steady_clock::time_point _retryAt{};
    std::unique_ptr<std::ofstream> _commitLog;
    std::uint64_t _commitNumber = 0;
};

}  // namespace engine
