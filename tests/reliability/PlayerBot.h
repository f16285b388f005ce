#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/Json.h"
#include "support/DriverClient.h"

namespace reliability {

// Plays the game through the driver the way a person would, one decision per Step: closes what a
// purchase or a level opened, buys what the wallet pays for, collects piles, brings paper to empty
// cabins, cleans, serves the desk. A seeded share of the steps goes somewhere at random instead, so
// runs with different seeds wander differently.
class PlayerBot {
public:
    PlayerBot(testsupport::DriverClient& game, std::uint32_t seed) : _game(game), _random(seed) {}

    void Step() {
        const engine::Json state = _game.SendOk("state");
        if (TendPanels(state)) return;
        if (std::uniform_int_distribution<int>(0, 9)(_random) == 0) {
            std::uniform_real_distribution<double> coordinate(-6.0, 6.0);
            _game.SendOk("walk " + Number(coordinate(_random)) + " " + Number(coordinate(_random)) +
                         " max 300");
            return;
        }
        const std::int64_t wallet = state.at("cash").is_number() ? state.at("cash").get<std::int64_t>() : 0;
        for (const engine::Json& zone : state.at("zones")) {
            if (zone.at("type") != "BuyUpdate" || zone.at("owner").is_null()) continue;
            const engine::Json place = FindPlace(state, zone.at("owner").get<std::string>());
            if (place.is_null()) continue;
            if (place.at("type") == "Area" && place.at("state") != "AreaReadyToPurchaseState") continue;
            if (place.at("locked").get<bool>()) continue;
            const std::int64_t owed = place.at("bought").get<bool>()
                                          ? place.at("priceUpdate").get<std::int64_t>()
                                          : place.at("price").get<std::int64_t>();
            if (owed > 0 && owed <= wallet) {
                WalkTo(zone.at("position"));
                _game.SendOk("advance 1");
                return;
            }
        }
        for (const char* type : {"CashPile", "DropInventory", "Clean", "ReceptionDesk"}) {
            for (const engine::Json& zone : state.at("zones")) {
                if (zone.at("type") != type) continue;
                if (std::string(type) == "CashPile") {
                    const engine::Json owner = zone.at("owner").is_null()
                                                   ? engine::Json()
                                                   : FindPlace(state, zone.at("owner").get<std::string>());
                    if (owner.is_null() || owner.at("cash").get<std::int64_t>() <= 0) continue;
                }
                if (std::string(type) == "DropInventory" && state.at("player").at("carrying").empty()) {
                    _game.SendOk("walk 7.0 -6.3 max 900");  // the utility room's paper shelf
                    _game.SendOk("advance 0.5");
                }
                WalkTo(zone.at("position"));
                const double wait = zone.contains("duration") && zone.at("duration").is_number()
                                        ? zone.at("duration").get<double>() + 0.2
                                        : 0.6;
                _game.SendOk("advance " + Number(wait));
                return;
            }
        }
        _game.SendOk("advance 0.5");
    }

private:
    static std::string Number(double value) { return std::to_string(value); }

    static engine::Json FindPlace(const engine::Json& state, const std::string& id) {
        for (const engine::Json& place : state.at("places"))
            if (place.at("id") == id) return place;
        return nullptr;
    }

    // Returns whether a panel needed closing (or sprites were flying). Like a person, the bot looks
    // at a panel for a moment before closing it, and watches the points fly in small steps.
    bool TendPanels(const engine::Json& state) {
        const bool look = std::uniform_int_distribution<int>(0, 2)(_random) == 0;
        for (const engine::Json& panel : state.at("panels")) {
            if ((panel.at("view") == "RoomUpgradeHudView" || panel.at("view") == "LevelUpHudView") && look) {
                _game.SendOk("step 5");
                return true;
            }
            if (panel.at("view") == "RoomUpgradeHudView") {
                _game.Send("click RoomSlot0");
                return true;
            }
            if (panel.at("view") == "LevelUpHudView") {
                _game.Send("click Claim");
                return true;
            }
        }
        if (state.at("sprites").get<int>() > 0) {
            _game.SendOk("step 3");
            return true;
        }
        return false;
    }

    void WalkTo(const engine::Json& position) {
        _game.SendOk("walk " + Number(position.at(0).get<double>()) + " " +
                     Number(position.at(2).get<double>()) + " max 900");
    }

    testsupport::DriverClient& _game;
    std::mt19937 _random;
};

}  // namespace reliability
