#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "scenarios/Scenario.h"
#include "support/DriverClient.h"

// A player that plays whichever hotel is loaded the way a person would, through the driver only:
// it buys what the wallet pays for (rooms, upgrades, toilets, receptionists, cleaners and loaders,
// the areas a level opened and, at the last level, the elevator), collects the piles, brings paper from the
// utility room's shelf to empty cabins, cleans, serves the desk, and closes what a purchase or a level opens.
// It finds every spot in the driver's state, so it plays any hotel's layout.
namespace scenarios {

class HotelPlayer {
public:
    explicit HotelPlayer(testsupport::DriverClient& game) : _game(game) {}

    engine::Json State() { return _game.SendOk("state"); }

    // The elevator of the hotel (every hotel has one); throws when there is none.
    static engine::Json Elevator(const engine::Json& state) {
        for (const engine::Json& place : state.at("places")) {
            if (place.at("type") == "Elevator") return place;
        }
        throw std::runtime_error("the hotel has no elevator: " + state.dump());
    }

    // The hotel's last level: the elevator opens for purchase there.
    static int LastLevel(const engine::Json& state) { return Elevator(state).at("targetLvl").get<int>(); }

    // Plays until the hotel is at `level` or `maxSeconds` of game time have gone; returns the state.
    engine::Json PlayToLevel(int level, double maxSeconds) {
        _levelTimes.clear();
        for (int reached = 0;;) {
            const engine::Json state = State();
            const int now = state.at("level").get<int>();
            if (now != reached) _levelTimes.push_back(state.at("time").get<double>());
            reached = now;
            if (now >= level || state.at("time").get<double>() >= maxSeconds) break;
            PlayOnce();
        }
        TendPanels();
        return State();
    }

    // Plays on (at the last level) until the elevator is bought, or `maxSeconds` of game time have gone.
    engine::Json PlayUntilElevatorBought(double maxSeconds) {
        for (;;) {
            const engine::Json state = State();
            if (Elevator(state).at("bought").get<bool>() || state.at("time").get<double>() >= maxSeconds)
                break;
            PlayOnce();
        }
        TendPanels();
        return State();
    }

    // Walks into the bought elevator, which opens the hotels panel, and travels to `hotel`; returns
    // the state once that hotel plays.
    engine::Json TravelByElevator(int hotel) {
        const engine::Json state = State();
        const std::string id = Elevator(state).at("id").get<std::string>();
        const std::vector<engine::Json> inside = ZonesOf(state, id, "ShowHud");
        if (inside.empty()) throw std::runtime_error("the elevator offers no way in: " + state.dump());
        _game.SendOk(WalkCommand(inside.front().at("position"), 1800));
        WaitForPanel(_game, "HotelsHudView");
        _game.SendOk("click TravelToHotel" + std::to_string(hotel));
        const engine::Json arrived = _game.SendOk("until hotel==" + std::to_string(hotel) + " max 600");
        if (!arrived.value("met", false))
            throw std::runtime_error("no travel to hotel " + std::to_string(hotel));
        WaitUntilPlaying(_game);
        _game.SendOk("advance 1.5");  // the splash
        return State();
    }

    // The game time (seconds since the start) at which the last PlayToLevel found each level it
    // went through, from the level it started at.
    const std::vector<double>& LevelTimes() const { return _levelTimes; }

    // Cabins the player brought paper to so far.
    int Refills() const { return _refills; }

    void TendPanels() { scenarios::TendPanels(_game); }

    // One decision, in this order: buy what the wallet pays for, collect a pile, bring a roll from
    // the shelf to an empty toilet cabin, clean a piece of furniture, serve the desk, or wait.
    void PlayOnce() {
        TendPanels();
        const engine::Json state = State();
        if (PanelOpen(state, "HotelsHudView")) {
            _game.SendOk("click CloseHotels");
            return;
        }
        if (Buy(state) || Collect(state) || Refill(state) || Clean(state) || Serve(state)) return;
        _game.SendOk("advance 0.5");
    }

private:
    bool Buy(const engine::Json& state) {
        const int64_t wallet = state.at("cash").get<int64_t>();
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "BuyUpdate" || zone.at("owner").is_null()) continue;
            const engine::Json place = FindOwner(state, zone.at("owner").get<std::string>());
            if (place.is_null() || place.value("locked", false)) continue;
            const bool staff = place.contains("kind");  // a cleaner or a loader
            if (staff && place.at("maxed").get<bool>()) continue;
            const engine::Json kind = staff ? place.at("kind") : place.at("type");
            if (kind == "Area" && place.at("state") != "AreaReadyToPurchaseState") continue;
            if (kind == "Elevator" && place.at("state") != "ElevatorReadyToPurchaseState") continue;
            const int64_t owed = place.at("bought").get<bool>() ? place.at("priceUpdate").get<int64_t>()
                                                                : place.at("price").get<int64_t>();
            if (owed > 0 && owed <= wallet) {
                WalkTo(zone.at("position"));
                // The elevator takes ten a frame: stay until it is paid.
                _game.SendOk(kind == "Elevator"
                                 ? "advance " + std::to_string(static_cast<double>(owed) / 10.0 / 60.0 + 1.0)
                                 : std::string("advance 1"));
                return true;
            }
        }
        return false;
    }

    // The place or member of staff with this id, or null.
    static engine::Json FindOwner(const engine::Json& state, const std::string& id) {
        engine::Json place = FindPlace(state, id);
        if (!place.is_null()) return place;
        for (const engine::Json& member : state.at("staff"))
            if (member.at("id") == id) return member;
        return nullptr;
    }

    bool Collect(const engine::Json& state) {
        for (const engine::Json& place : state.at("places")) {
            if (place.at("cash").get<int64_t>() <= 0) continue;
            const std::vector<engine::Json> piles =
                ZonesOf(state, place.at("id").get<std::string>(), "CashPile");
            if (!piles.empty()) {
                WalkTo(piles.front().at("position"));
                _game.SendOk("advance 0.3");
                return true;
            }
        }
        return false;
    }

    bool Refill(const engine::Json& state) {
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "DropInventory") continue;
            if (state.at("player").at("carrying").empty()) {
                WalkTo(Shelf(state));
                _game.SendOk("advance 0.5");
            }
            WalkTo(zone.at("position"));
            _game.SendOk("advance 0.5");
            const engine::Json after = State();  // kept: the loop reads into it
            for (const engine::Json& left : after.at("zones"))
                if (left.at("type") == "DropInventory" && left.at("position") == zone.at("position"))
                    return true;
            ++_refills;
            return true;
        }
        return false;
    }

    bool Clean(const engine::Json& state) {
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") == "Clean") {
                WalkTo(zone.at("position"));
                _game.SendOk("advance " + std::to_string(zone.at("duration").get<double>() + 0.2));
                return true;
            }
        }
        return false;
    }

    bool Serve(const engine::Json& state) {
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") == "ReceptionDesk") {
                WalkTo(zone.at("position"));
                _game.SendOk("advance 1.2");
                return true;
            }
        }
        return false;
    }

    // The utility room's paper shelf, where the player stops to take rolls.
    static engine::Json Shelf(const engine::Json& state) {
        for (const engine::Json& place : state.at("places")) {
            if (place.at("type") != "Utility") continue;
            for (const engine::Json& shelf : place.at("shelves"))
                if (shelf.at("inventory") == "ToiletPaper") return shelf.at("position");
        }
        throw std::runtime_error("the hotel has no paper shelf: " + state.dump());
    }

    void WalkTo(const engine::Json& position) { _game.SendOk(WalkCommand(position, 900)); }

    testsupport::DriverClient& _game;
    int _refills = 0;
    std::vector<double> _levelTimes;
};

}  // namespace scenarios
