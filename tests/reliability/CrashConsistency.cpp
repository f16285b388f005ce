// Kills the game with SIGKILL at random moments of play, again and again, and checks after each kill
// that the save opens, nothing was moved aside, the save holds exactly the last commit the game made
// (or the one before it, when the kill fell inside that commit), and no progress was lost.
//
// Then it kills the game at random moments of a renovation and checks that the hotel is either the
// old one or the renovated one.
//
//   hotel_crash_test [--kills N] [--renovation-kills N] [--seed S] [--game BINARY]
//
// Prints one line per kill and a summary; exits 0 only when every check held.
#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/FramePrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "support/DriverClient.h"
#include "support/HotelPlayer.h"
#include "support/TempDir.h"

namespace {

struct Options {
    int kills = 100;
    std::uint32_t seed = 1;
    std::string binary = HOTEL_BINARY;  // the game to run
};

struct Totals {
    int kills = 0;
    int unreadable = 0;
    int movedAside = 0;
    int differing = 0;
    int progressLost = 0;
    int commits = 0;
};

// The digests the save may hold after a kill: the last commit that finished, and the one that had
// begun when the kill came (it may or may not have reached the disk).
struct Expected {
    std::vector<std::string> digests;
    int commits = 0;
};

Expected ReadCommitLog(const std::filesystem::path& file) {
    Expected expected;
    std::ifstream in(file);
    std::string word, lastDone, begun;
    std::string line;
    std::string pendingDigest;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string number, digest;
        fields >> word >> number >> digest;
        if (word == "begin") {
            pendingDigest = digest;
        } else if (word == "done") {
            lastDone = pendingDigest;
            pendingDigest.clear();
            ++expected.commits;
        } else if (word == "failed" || word == "deferred") {
            pendingDigest.clear();
        }
    }
    if (!lastDone.empty()) expected.digests.push_back(lastDone);
    if (!pendingDigest.empty()) expected.digests.push_back(pendingDigest);
    return expected;
}

size_t MovedAside(const std::filesystem::path& directory) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++count;
    }
    return count;
}

int IntOf(const std::vector<std::pair<std::string, engine::PrefsStore::Value>>& entries,
          const std::string& key) {
    for (const auto& [name, value] : entries) {
        if (name == key) {
            if (const int* number = std::get_if<int>(&value)) return *number;
        }
    }
    return 0;
}

// The progress the hotel's purchases and upgrades have earned, from the places in a driver state: a
// bought room or toilet its purchase's points (the first room comes with the hotel), each upgrade its
// upgrade's points.
int EarnedProgress(const engine::Json& state) {
    int earned = 0;
    for (const engine::Json& place : state.at("places")) {
        const std::string type = place.at("type").get<std::string>();
        if (type != "Room" && type != "WC") continue;
        const bool free = place.at("id").get<std::string>().ends_with("Room0");
        if (place.at("bought").get<bool>() && !free) earned += place.at("purchaseProgress").get<int>();
        if (type == "Room") earned += place.at("lvl").get<int>() * place.at("upgradeProgress").get<int>();
    }
    return earned;
}

// Progress the save holds for hotel 1: what has landed plus what was in flight.
int SavedProgress(const std::vector<std::pair<std::string, engine::PrefsStore::Value>>& entries) {
    return IntOf(entries, "HotelProgress1") + IntOf(entries, "PendingProgress1");
}

// A renovation killed at random moments: after each kill the first hotel is either as it was (its
// places bought, no star) or renovated (no place of it bought, one star more), never a mix.
struct RenovationTotals {
    int kills = 0;
    int old = 0;
    int renovated = 0;
    int mixed = 0;
};

// Every place the renovation starts over, bought in hotel 1.
constexpr const char* kRenovatedPlaces[] = {"Area2", "Area3", "Room1", "Room2", "Room3",
                                            "Room4", "Room5", "WC0",   "WC1",   "Elevator2"};

void SeedFinishedFirstHotel(const std::filesystem::path& storeFile) {
    engine::SqlitePrefsStore store(storeFile);
    store.DeleteAll();
    store.SetString("model", R"({"Player":0,"Cash":5000,"Hotel":1,"IsNoAds":false,"InventoryTypes":[],)"
                             R"("JoystickVisibility":false})");
    for (const char* id : kRenovatedPlaces) store.SetInt(std::string("IsPurchasedHotel1") + id, 1);
    store.SetInt("LvlHotel1Room0", 2);
    store.SetInt("HotelLvl1", 4);
    store.SetInt("HotelProgress1", 0);
    store.Save();
}

void RenovationRun(int kills, std::mt19937& random, const std::string& binary, RenovationTotals& totals) {
    testsupport::TempDir data{"hotel-crash-renovation"};
    const std::filesystem::path storeFile = std::filesystem::path(data.Path()) / "prefs.sqlite";
    for (int round = 0; round < kills; ++round) {
        SeedFinishedFirstHotel(storeFile);
        testsupport::DriverClient game(binary, testsupport::HeadlessDriverArgs(data.Path(), round + 1));
        game.SetReplyTimeout(std::chrono::seconds(30));
        try {
            game.SendOk("until playing==true max 600");
            game.SendOk("advance 1.5");
            game.SendOk("click HotelsButton");
            game.SendOk("step 2");
            game.SendOk("click RenovateHotel1");
            game.SendOk("step 2");
        } catch (const std::exception& error) {
            std::printf("renovation %d: no renovation offered: %s\n", round, error.what());
            ++totals.mixed;
            continue;
        }
        // The confirmation comes after a random number of frames and the kill at a random moment,
        // so kills fall before, inside and after the renovation's commit.
        const int framesBefore = std::uniform_int_distribution<int>(0, 400)(random);
        const int killAfterUs = std::uniform_int_distribution<int>(0, 20000)(random);
        const pid_t pid = game.Pid();
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs));
            ::kill(pid, SIGKILL);
        });
        try {
            if (framesBefore > 0) game.Send("step " + std::to_string(framesBefore));
            game.Send("click ConfirmRenovation");
            for (;;) game.Send("step 1");
        } catch (const std::exception&) {
            // The kill ended the game mid-command.
        }
        killer.join();
        game.Close();
        ++totals.kills;

        engine::SqlitePrefsStore store(storeFile);
        const auto entries = store.Entries();
        int bought = 0;
        for (const char* id : kRenovatedPlaces)
            bought += IntOf(entries, std::string("IsPurchasedHotel1") + id);
        const int stars = IntOf(entries, "HotelStars1");
        const int level = IntOf(entries, "HotelLvl1");
        const int pending = IntOf(entries, "RenovationPending");
        const int all = static_cast<int>(std::size(kRenovatedPlaces));
        if (bought == all && stars == 0 && level == 4) {
            ++totals.old;  // a renovation asked for but not yet done is done at the next start
        } else if (bought == 0 && stars == 1 && level == 0 && pending == 0 &&
                   IntOf(entries, "LvlHotel1Room0") == 0) {
            ++totals.renovated;
        } else {
            ++totals.mixed;
            std::printf(
                "renovation %d: a mixed hotel: %d of %d places bought, %d stars, level %d, pending %d\n",
                round, bought, all, stars, level, pending);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int renovationKills = 50;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--kills")
            options.kills = std::atoi(argv[i + 1]);
        else if (name == "--renovation-kills")
            renovationKills = std::atoi(argv[i + 1]);
        else if (name == "--seed")
            options.seed = static_cast<std::uint32_t>(std::atoi(argv[i + 1]));
        else if (name == "--game")
            options.binary = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s\n",
                         "hotel_crash_test [--kills N] [--renovation-kills N] [--seed S] [--game BINARY]");
            return 2;
        }
    }
    testsupport::TempDir data{"hotel-crash-save"};
    testsupport::TempDir logs{"hotel-crash-log"};
    const std::filesystem::path commitLog = logs.File("commits.log");
    const std::filesystem::path storeFile = std::filesystem::path(data.Path()) / "prefs.sqlite";
    std::mt19937 random(options.seed);
    Totals totals;
    const auto started = std::chrono::steady_clock::now();

    // A wallet that buys what the bot finds, so kills fall among purchases, upgrades and their
    // flying points rather than only in the first minutes' slow earning.
    {
        engine::SqlitePrefsStore store(storeFile);
        store.SetString("model", R"({"Player":0,"Cash":100000,"Hotel":1,"IsNoAds":false,"InventoryTypes":[],)"
                                 R"("JoystickVisibility":false})");
        store.Save();
    }

    for (int round = 0; round < options.kills; ++round) {
        int progressBefore = 0;
        if (round > 0) {
            // The game is dead: look at the save as the next start will find it.
            engine::LogSink::Instance().Clear();
            const Expected expected = ReadCommitLog(commitLog);
            totals.commits = expected.commits;
            if (MovedAside(data.Path()) > 0) ++totals.movedAside;
            bool readable = false;
            std::string digest;
            {
                engine::SqlitePrefsStore store(storeFile);
                readable = store.IsPersistent();
                for (const engine::LogLine& line : engine::LogSink::Instance().TakeLines()) {
                    if (line.level == engine::LogLevel::Error) readable = false;
                }
                digest = engine::FramePrefsStore::Digest(store.Entries());
                progressBefore = SavedProgress(store.Entries());
            }
            if (!readable) ++totals.unreadable;
            if (MovedAside(data.Path()) > 0) ++totals.movedAside;
            const bool matches =
                std::find(expected.digests.begin(), expected.digests.end(), digest) != expected.digests.end();
            if (!matches && !expected.digests.empty()) {
                ++totals.differing;
                std::printf("kill %d: the save (%s) is not the last commit (%s)\n", round, digest.c_str(),
                            expected.digests.front().c_str());
            }
        }

        std::vector<std::string> args =
            testsupport::HeadlessDriverArgs(data.Path(), static_cast<int>(round + 1));
        args.push_back("--commit-log");
        args.push_back(commitLog.string());
        testsupport::DriverClient game(options.binary, args);
        game.SetReplyTimeout(std::chrono::seconds(30));
        try {
            game.SendOk("until playing==true max 600");
            // The points a kill left in flight are paid at the start: the hotel's progress is at least
            // what the save held, landed or not.
            const engine::Json prefs = game.SendOk("prefs").at("prefs");
            const int progressNow = prefs.value("HotelProgress1", 0) + prefs.value("PendingProgress1", 0);
            // And it is exactly what the bought places earned: no purchase without its points.
            const engine::Json state = game.SendOk("state");
            const int earned = EarnedProgress(state);
            if (progressNow < progressBefore || state.at("progress").get<int>() != earned) {
                ++totals.progressLost;
                std::printf("kill %d: progress %d after the start (%d landed), %d in the save, %d earned\n",
                            round, progressNow, state.at("progress").get<int>(), progressBefore, earned);
            }
        } catch (const std::exception& error) {
            std::printf("kill %d: the game did not start: %s\n", round, error.what());
            ++totals.unreadable;
            continue;
        }

        // Play, and kill at a random moment while the game works.
        const int killAfterMs = std::uniform_int_distribution<int>(30, 700)(random);
        const pid_t pid = game.Pid();
        std::atomic<bool> killed{false};
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
            ::kill(pid, SIGKILL);
            killed = true;
        });
        testsupport::HotelPlayer bot(game, testsupport::PlayerOptions::Wandering(
                                               options.seed * 7919u + static_cast<std::uint32_t>(round)));
        try {
            while (!killed) bot.Step();
        } catch (const std::exception&) {
            // The kill ended the game mid-command.
        }
        killer.join();
        game.Close();
        ++totals.kills;
    }

    // The last state once more.
    {
        const Expected expected = ReadCommitLog(commitLog);
        totals.commits = expected.commits;
        engine::SqlitePrefsStore store(storeFile);
        const std::string digest = engine::FramePrefsStore::Digest(store.Entries());
        if (std::find(expected.digests.begin(), expected.digests.end(), digest) == expected.digests.end())
            ++totals.differing;
        if (!store.IsPersistent()) ++totals.unreadable;
        if (MovedAside(data.Path()) > 0) ++totals.movedAside;
        std::printf("the save at the end: level %d, progress %d, %zu keys\n",
                    IntOf(store.Entries(), "HotelLvl1"), IntOf(store.Entries(), "HotelProgress1"),
                    store.Entries().size());
    }
    RenovationTotals renovations;
    RenovationRun(renovationKills, random, options.binary, renovations);
    std::printf("%d kills during a renovation: %d left the old hotel, %d the renovated one, %d a mix\n",
                renovations.kills, renovations.old, renovations.renovated, renovations.mixed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "%d kills, %d commits in %.1f s: %d unreadable, %d moved aside, %d differing, %d progress lost\n",
        totals.kills, totals.commits, seconds, totals.unreadable, totals.movedAside, totals.differing,
        totals.progressLost);
    const bool ok = totals.kills == options.kills && totals.unreadable == 0 && totals.movedAside == 0 &&
                    totals.differing == 0 && totals.progressLost == 0 &&
                    renovations.kills == renovationKills && renovations.mixed == 0;
    return ok ? 0 : 1;
}
