// The game saves the store after every single write, so one changed key must be cheap to commit.
// Compared here: the SQLite store committing one changed key, and the obvious alternative of
// rewriting a whole file with every key on each save.
//
// Durability is the same on both sides: neither syncs to the disk on a save. The store runs in WAL
// mode with synchronous NORMAL (a commit survives a crash of the game, the disk is synced only at
// checkpoints); the file rewrite writes a temporary file and renames it over the old one (atomic,
// survives a crash of the game, no fsync).
//
// Besides the aggregates over repetitions, each run reports the median, 99th percentile and maximum
// of the single operations (p50_us, p99_us, max_us). The maximum is what a frame may feel: a WAL
// checkpoint syncs the disk, which is why the store runs its checkpoints on a thread of their own.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/FramePrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace {

using Value = engine::PrefsStore::Value;
constexpr int kKeyCount = 500;
constexpr const char* kChangedKey = "CashHotel1Reception0";

class BenchDirectory {
public:
    BenchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hotel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~BenchDirectory() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// 500 keys shaped like the game's: the JSON record, then per-place flags, levels and cash piles.
std::map<std::string, Value> GameLikeKeys() {
    std::map<std::string, Value> keys;
    keys["model"] = std::string(
        R"({"Player":2,"Cash":1234567,"Hotel":2,"IsNoAds":false,"InventoryTypes":[1,1,2],"JoystickVisibility":false,"Sound":true,"Music":true})");
    keys["login_days"] = 3;
    keys["login_date"] = std::string("2026-03-01T08:00:00");
    const char* kinds[] = {"Room", "WC", "Area", "Cleaner", "Loader", "Reception", "Utility", "Elevator"};
    for (int hotel = 1; keys.size() < kKeyCount; ++hotel) {
        for (const char* kind : kinds) {
            for (int number = 0; number < 6 && keys.size() < kKeyCount; ++number) {
                std::string id = "Hotel" + std::to_string(hotel) + kind + std::to_string(number);
                keys["IsPurchased" + id] = 1;
                if (keys.size() < kKeyCount) keys["Lvl" + id] = number % 3;
                if (keys.size() < kKeyCount) keys["Cash" + id] = std::to_string(1000 * number + hotel);
            }
        }
    }
    keys[kChangedKey] = std::string("0");
    while (keys.size() > kKeyCount) keys.erase(std::prev(keys.end()));
    return keys;
}

class OperationTimes {
public:
    void Add(std::chrono::steady_clock::duration time) { _times.push_back(time); }
    void Report(benchmark::State& state) {
        if (_times.empty()) return;
        std::sort(_times.begin(), _times.end());
        auto at = [&](double fraction) {
            auto time = _times[static_cast<size_t>(fraction * static_cast<double>(_times.size() - 1))];
            return std::chrono::duration<double, std::micro>(time).count();
        };
        state.counters["p50_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = at(1.0);
    }

private:
    std::vector<std::chrono::steady_clock::duration> _times;
};

void BM_StoreSetAndSaveOneKey(benchmark::State& state) {
    engine::LogSink::Instance().SetEchoToStderr(true);
    BenchDirectory directory;
    engine::SqlitePrefsStore store(directory.Path() / "prefs.sqlite");
    for (const auto& [key, value] : GameLikeKeys()) {
        if (const int* number = std::get_if<int>(&value)) {
            store.SetInt(key, *number);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    if (!store.Save() || store.Entries().size() != kKeyCount) state.SkipWithError("could not fill the store");

    OperationTimes times;
    long long cash = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        store.SetString(kChangedKey, std::to_string(++cash));
        if (!store.Save()) state.SkipWithError("save failed");
        times.Add(std::chrono::steady_clock::now() - start);
    }
    times.Report(state);
}

void FillGameLikeKeys(engine::PrefsStore& store) {
    for (const auto& [key, value] : GameLikeKeys()) {
        if (const int* number = std::get_if<int>(&value)) {
            store.SetInt(key, *number);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
}

// What a frame of the game pays: one changed key, its Save, and the end-of-frame commit, one frame
// every range(0) microseconds (a player paying for a room saves on every frame; between frames the
// checkpoint thread has its time, as in the game). At 60 frames a second its passes keep up; with
// frames of 2 ms they do not (a disk slower than the frame rate), and the journal reaches its limit.
// The time is the commit's alone, not the wait for the next frame. The maximum is the frame that
// pays most; "waited" counts the commits the store left for a later frame while the journal was
// copied back.
void BM_FrameCommitOfOneKey(benchmark::State& state) {
    engine::LogSink::Instance().SetEchoToStderr(true);
    BenchDirectory directory;
    auto sqlite = std::make_unique<engine::SqlitePrefsStore>(directory.Path() / "prefs.sqlite");
    engine::FramePrefsStore store(std::move(sqlite));
    FillGameLikeKeys(store);
    if (!store.CommitNow() || store.Entries().size() != kKeyCount)
        state.SkipWithError("could not fill the store");
    OperationTimes times;
    long long cash = 0;
    long long waited = 0;
    const std::chrono::microseconds frame{state.range(0)};
    auto nextFrame = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        store.SetString(kChangedKey, std::to_string(++cash));
        store.Save();
        if (!store.CommitFrame()) state.SkipWithError("commit failed");
        const auto took = std::chrono::steady_clock::now() - start;
        times.Add(took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        if (store.CommitRequested()) ++waited;
        nextFrame += frame;
        std::this_thread::sleep_until(nextFrame);
    }
    times.Report(state);
    state.counters["waited"] = static_cast<double>(waited);
}

void AppendJsonString(std::string& out, const std::string& text) {
    out.push_back('"');
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// The whole store as one JSON object, written to a temporary file that replaces the old one.
bool RewriteWholeFile(const std::map<std::string, Value>& values, const std::filesystem::path& file,
                      const std::filesystem::path& temporary, std::string& text) {
    text.clear();
    text.push_back('{');
    for (const auto& [key, value] : values) {
        if (text.size() > 1) text.push_back(',');
        AppendJsonString(text, key);
        text.push_back(':');
        if (const int* number = std::get_if<int>(&value)) {
            text += std::to_string(*number);
        } else {
            AppendJsonString(text, std::get<std::string>(value));
        }
    }
    text.push_back('}');

    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    written = close(fd) == 0 && written;
    return written && rename(temporary.c_str(), file.c_str()) == 0;
}

void BM_WholeFileRewriteBaseline(benchmark::State& state) {
    BenchDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.json";
    const std::filesystem::path temporary = directory.Path() / "prefs.json.tmp";
    std::map<std::string, Value> values = GameLikeKeys();
    std::string text;
    text.reserve(32 * 1024);
    if (!RewriteWholeFile(values, file, temporary, text)) state.SkipWithError("could not write the file");
    state.counters["file_bytes"] = static_cast<double>(text.size());

    OperationTimes times;
    long long cash = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        values[kChangedKey] = std::to_string(++cash);
        if (!RewriteWholeFile(values, file, temporary, text)) state.SkipWithError("rewrite failed");
        times.Add(std::chrono::steady_clock::now() - start);
    }
    times.Report(state);
}

// Start-up cost: opening the store reads and checks the file and loads every key.
void BM_StoreOpenWith500Keys(benchmark::State& state) {
    BenchDirectory directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite";
    {
        engine::SqlitePrefsStore store(file);
        for (const auto& [key, value] : GameLikeKeys()) {
            if (const int* number = std::get_if<int>(&value)) {
                store.SetInt(key, *number);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
        if (!store.Save()) state.SkipWithError("could not fill the store");
    }
    for (auto _ : state) {
        engine::SqlitePrefsStore store(file);
        benchmark::DoNotOptimize(store.Entries().size());
    }
}

}  // namespace

BENCHMARK(BM_StoreSetAndSaveOneKey)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
// 1200 frames: the journal reaches its limit about five times.
BENCHMARK(BM_FrameCommitOfOneKey)
    ->Arg(16667)
    ->Arg(2000)
    ->Arg(250)
    ->Iterations(1200)
    ->Repetitions(3)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFileRewriteBaseline)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreOpenWith500Keys)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
