#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "support/DriverClient.h"

// Shared steps of the scenario tests, which drive the real game through its driver.
namespace scenarios {

inline engine::Json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return engine::ParseJson(text.str());
}

// The shipped DefaultCash, so a change of the content does not break the tests.
inline int64_t DefaultCash() {
    return ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "GameConfig.json")
        .at("DefaultCash")
        .get<int64_t>();
}

// The saved record as the game writes it: six members in order, no white space.
inline std::string ModelText(int64_t cash, int hotel) {
    return R"({"Player":0,"Cash":)" + std::to_string(cash) + R"(,"Hotel":)" + std::to_string(hotel) +
           R"(,"IsNoAds":false,"InventoryTypes":[],"JoystickVisibility":false})";
}

// The headless driver arguments with the calendar starting at `now` (ISO local date-time).
inline std::vector<std::string> DriverArgsAt(const std::string& dataDir, const std::string& now) {
    std::vector<std::string> args = testsupport::HeadlessDriverArgs(dataDir);
    args.push_back("--now");
    args.push_back(now);
    return args;
}

// Runs frames until a hotel is playable (after a launch or a reload); throws when it does not get there.
inline void WaitUntilPlaying(testsupport::DriverClient& game) {
    const engine::Json reply = game.SendOk("until playing==true max 120");
    if (!reply.value("met", false))
        throw std::runtime_error("the hotel never became playable: " + reply.dump());
}

inline engine::Json Prefs(testsupport::DriverClient& game) {
    return game.SendOk("prefs").at("prefs");
}

// The log lines since the last `log`, each {"level":…,"text":…}.
inline engine::Json LogLines(testsupport::DriverClient& game) {
    return game.SendOk("log").at("lines");
}

// The streak as the game reads it: an absent key counts as 1.
inline int LoginDays(const engine::Json& prefs) {
    return prefs.value("login_days", 1);
}

}  // namespace scenarios
