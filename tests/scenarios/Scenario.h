#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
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

// A record of the first hotel's places as the content has it ("room0", "reception", …), so that a
// change of its tuning does not break the tests.
inline engine::Json Hotel1Config(const std::string& name) {
    return ReadJsonFile(std::filesystem::path(HOTEL_CONTENT_DIR) / "resources" / "configs" / "hotel1" /
                        (name + ".json"));
}

// A room's entrance or stay fee ("EntranceFee", "StayFee") at one of its levels, as the content has it.
inline int64_t RoomFee(int room, const std::string& fee, int lvl = 0) {
    return Hotel1Config("room" + std::to_string(room)).at("Lvls").at(lvl).at(fee).get<int64_t>();
}

// The saved record as the game writes it: eight members in order, no white space.
inline std::string ModelText(int64_t cash, int hotel) {
    return R"({"Player":0,"Cash":)" + std::to_string(cash) + R"(,"Hotel":)" + std::to_string(hotel) +
           R"(,"IsNoAds":false,"InventoryTypes":[],"JoystickVisibility":false,"Sound":true,"Music":true})";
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

// The place with this id in a `state` reply, or null when there is none. Places are found by id,
// never by their position in the list, which changes when content adds a place.
inline engine::Json FindPlace(const engine::Json& state, const std::string& id) {
    for (const engine::Json& place : state.at("places")) {
        if (place.at("id") == id) return place;
    }
    return nullptr;
}

// The place with this id; throws naming the id when there is none.
inline engine::Json GetPlace(const engine::Json& state, const std::string& id) {
    engine::Json place = FindPlace(state, id);
    if (place.is_null()) throw std::runtime_error("no place " + id + " in " + state.dump());
    return place;
}

// Where the place with this id stands in the state's list, for driver expressions such as
// `until places.N.lvl==1`, which address places by position.
inline size_t PlaceIndex(const engine::Json& state, const std::string& id) {
    const engine::Json& places = state.at("places");
    for (size_t i = 0; i < places.size(); ++i) {
        if (places.at(i).at("id") == id) return i;
    }
    throw std::runtime_error("no place " + id + " in " + state.dump());
}

// The open panel of this view type in a `state` reply, or null when it is not open.
inline engine::Json FindPanel(const engine::Json& state, const std::string& view) {
    for (const engine::Json& panel : state.at("panels")) {
        if (panel.at("view") == view) return panel;
    }
    return nullptr;
}

inline bool PanelOpen(const engine::Json& state, const std::string& view) {
    return !FindPanel(state, view).is_null();
}

// Closes what a purchase or a level opens (the upgrade panel takes its first look, the level-up its
// reward) and waits for the progress to land; with `waitForJoystick`, also for the camera to come
// back from showing a purchase.
inline void TendPanels(testsupport::DriverClient& game, bool waitForJoystick = false) {
    for (int round = 0; round < 5; ++round) {
        const engine::Json state = game.SendOk("state");
        if (PanelOpen(state, "RoomUpgradeHudView")) {
            game.SendOk("click RoomSlot0");
        } else if (PanelOpen(state, "LevelUpHudView")) {
            game.SendOk("click Claim");
        } else if (state.at("sprites").get<int>() > 0) {
            game.SendOk("until sprites==0 max 600");
        } else if (waitForJoystick && !state.at("joystick").at("enabled").get<bool>()) {
            game.SendOk("until joystick.enabled==true max 600");
        } else {
            return;
        }
    }
}

// Runs frames, half a second at a time for at most `seconds`, until the panel of this view type is
// open; returns that state, and throws when it does not open.
inline engine::Json WaitForPanel(testsupport::DriverClient& game, const std::string& view,
                                 double seconds = 5) {
    for (double waited = 0; waited <= seconds; waited += 0.5) {
        engine::Json state = game.SendOk("state");
        if (PanelOpen(state, view)) return state;
        game.SendOk("advance 0.5");
    }
    throw std::runtime_error("the panel " + view + " did not open");
}

// The zones of one place (owner id) of one type ("BuyUpdate", "CashPile", "Clean", …), in order.
inline std::vector<engine::Json> ZonesOf(const engine::Json& state, const std::string& owner,
                                         const std::string& type) {
    std::vector<engine::Json> zones;
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("owner") == owner && zone.at("type") == type) zones.push_back(zone);
    }
    return zones;
}

// The zone where the place is bought or upgraded, or null while it offers none.
inline engine::Json BuyZoneOf(const engine::Json& state, const std::string& owner) {
    const std::vector<engine::Json> zones = ZonesOf(state, owner, "BuyUpdate");
    return zones.empty() ? engine::Json(nullptr) : zones.front();
}

// The driver command that walks the player to a point ([x, y, z]) of the floor, within maxFrames
// frames when given (else the driver's own limit).
inline std::string WalkCommand(const engine::Json& position, std::optional<int> maxFrames = std::nullopt) {
    std::string command = "walk " + std::to_string(position.at(0).get<double>()) + " " +
                          std::to_string(position.at(2).get<double>());
    if (maxFrames) command += " max " + std::to_string(*maxFrames);
    return command;
}

// The streak as the game reads it: an absent key counts as 1.
inline int LoginDays(const engine::Json& prefs) {
    return prefs.value("login_days", 1);
}

}  // namespace scenarios
