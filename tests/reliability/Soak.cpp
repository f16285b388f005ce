// Plays the game for hours of game time under the driver (virtual clock) and reports, per game hour,
// the game's resident memory, the exceptions and errors it logged, and the guests and cash packs
// alive, so a leak or a slow failure shows as a trend.
//
//   hotel_soak [--hours N] [--seed S] [--game BINARY]
//
// Exits 0 when nothing was logged as an exception and the memory of the last hour is within 5 % of
// the first hour's.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePrefsStore.h"
#include "support/DriverClient.h"
#include "support/HotelPlayer.h"
#include "support/TempDir.h"

namespace {

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int hours = 8;
    int seed = 1;
    std::string binary = HOTEL_BINARY;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--hours")
            hours = std::atoi(argv[i + 1]);
        else if (name == "--seed")
            seed = std::atoi(argv[i + 1]);
        else if (name == "--game")
            binary = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s\n", "hotel_soak [--hours N] [--seed S] [--game BINARY]");
            return 2;
        }
    }
    testsupport::TempDir data{"hotel-soak"};
    // A wallet that buys the hotel out over the first hour, so the hours after it run every kind of
    // place and staff member there is, not only the first room.
    {
        engine::SqlitePrefsStore store(std::filesystem::path(data.Path()) / "prefs.sqlite");
        store.SetString("model", R"({"Player":0,"Cash":100000,"Hotel":1,"IsNoAds":false,"InventoryTypes":[],)"
                                 R"("JoystickVisibility":false})");
        store.Save();
    }
    testsupport::DriverClient game(binary, testsupport::HeadlessDriverArgs(data.Path(), seed));
    game.SendOk("until playing==true max 600");
    testsupport::HotelPlayer bot(game,
                                 testsupport::PlayerOptions::Wandering(static_cast<std::uint32_t>(seed)));
    const auto started = std::chrono::steady_clock::now();
    long exceptions = 0;
    long errors = 0;
    std::vector<long> rss;
    std::printf("hour  game-time  rss-KiB  exceptions  errors  guests  packs  level  bought  cash\n");
    std::printf("%4d  %9.0f  %7ld  %10ld  %6ld\n", 0, 0.0, ResidentKiB(game.Pid()), 0L, 0L);
    for (int hour = 1; hour <= hours; ++hour) {
        // The player earns through the first hour; after it the hotel runs on its staff with the
        // player at the desk now and then, as an idle phone game does.
        while (true) {
            const engine::Json state = game.SendOk("state");
            if (state.at("time").get<double>() >= hour * 3600.0) break;
            if (hour == 1) {
                bot.Step();
            } else {
                bot.Step();
                game.SendOk("advance 20");
            }
        }
        const engine::Json log = game.SendOk("log");  // kept: the loop reads into it
        for (const engine::Json& line : log.at("lines")) {
            if (line.at("level") == "exception") {
                ++exceptions;
                std::printf("  exception: %s\n", line.at("text").get<std::string>().c_str());
            } else if (line.at("level") == "error") {
                ++errors;
                if (errors <= 5) std::printf("  error: %s\n", line.at("text").get<std::string>().c_str());
            }
        }
        const engine::Json state = game.SendOk("state");
        rss.push_back(ResidentKiB(game.Pid()));
        int bought = 0;
        for (const engine::Json& place : state.at("places")) bought += place.at("bought").get<bool>() ? 1 : 0;
        std::printf("%4d  %9.0f  %7ld  %10ld  %6ld  %6zu  %5d  %5d  %6d  %lld\n", hour,
                    state.at("time").get<double>(), rss.back(), exceptions, errors, state.at("guests").size(),
                    state.value("cashPacks", -1), state.at("level").get<int>(), bought,
                    static_cast<long long>(state.at("cash").get<std::int64_t>()));
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double growth =
        rss.empty() || rss.front() <= 0 ? 0.0 : 100.0 * (rss.back() - rss.front()) / rss.front();
    std::printf(
        "%d game hours in %.0f s: RSS %ld KiB after the first hour, %ld KiB after the last (%+.1f %%), "
        "%ld exceptions, %ld errors\n",
        hours, seconds, rss.empty() ? 0 : rss.front(), rss.empty() ? 0 : rss.back(), growth, exceptions,
        errors);
    const int code = game.Close();
    if (code != 0) std::printf("the game ended with %d\n", code);
    return exceptions == 0 && growth <= 5.0 && code == 0 ? 0 : 1;
}
