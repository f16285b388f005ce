/*
 * Plays a hotel by sending text commands to a DriverClient and reading back JSON states. PlayUntil
 * takes a state, shows it to the observer, tests the stop condition and lets Step make one
 * decision. Step fetches a state of its own and offers it to the decision methods in turn; the
 * first to return true has used the step up. They decide on that snapshot, so a method that needs
 * the effect of its own commands asks for the state again.
 */
#include "support/HotelPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace testsupport {
namespace {

std::string Number(double value) {
    return std::to_string(value);
}

std::string WalkCommand(double x, double z, int maxFrames) {
    return "walk " + Number(x) + " " + Number(z) + " max " + std::to_string(maxFrames);
}

// The walk takes elements 0 and 2 of the position as x and z; element 1 is left out.
std::string WalkCommand(const engine::Json& position, int maxFrames) {
    return WalkCommand(position.at(0).get<double>(), position.at(2).get<double>(), maxFrames);
}

bool PanelOpen(const engine::Json& state, const std::string& view) {
    for (const engine::Json& panel : state.at("panels"))
        if (panel.at("view") == view) return true;
    return false;
}

// Returns a copy of the first match, or JSON null, so callers test is_null before reading a
// position from it.
engine::Json FirstZone(const engine::Json& state, const std::string& owner, const std::string& type) {
    for (const engine::Json& zone : state.at("zones"))
        if (zone.at("owner") == owner && zone.at("type") == type) return zone;
    return nullptr;
}

// What is still owed on a place or member of staff: its price, or once bought its upgrade's.
std::int64_t Owed(const engine::Json& owner) {
    // Both figures are read as what remains to pay: PayOff calls this again on fresh states and
    // expects the result to fall.
    return owner.at("bought").get<bool>() ? owner.at("priceUpdate").get<std::int64_t>()
                                          : owner.at("price").get<std::int64_t>();
}

// The state's list ("places" or "staff") holding the entry with this id and its index there, for the
// driver's `until` paths.
std::pair<std::string, size_t> PathOf(const engine::Json& state, const std::string& id) {
    for (const char* list : {"places", "staff"}) {
        const engine::Json& entries = state.at(list);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i).at("id") == id) return {list, i};
    }
    throw std::runtime_error("no place or member of staff " + id + " in " + state.dump());
}

constexpr int kWalkFrames = 900;
// Steps a buy zone the player could not reach is passed over before it is tried again.
constexpr int kOutOfReachSteps = 20;
constexpr int kDetourFrames = 300;

}  // namespace

// The seed is read from the member because the parameter has been moved from by then; this relies
// on _options being declared before _random.
HotelPlayer::HotelPlayer(DriverClient& game, PlayerOptions options)
    : _game(game), _options(std::move(options)), _random(_options.seed) {}

void HotelPlayer::Step() {
    ++_steps;
    const bool wanders = _options.detourShare > 0 || _options.lingerShare > 0;
    engine::Json state;
    if (wanders) {
        state = State();
        if (Linger(state)) return;
    } else {
        TendPanels();
        state = State();
    }
    // A walk that ends in the bought elevator opens this panel, and neither Linger nor TendPanels
    // closes it.
    if (PanelOpen(state, "HotelsHudView")) {
        _game.SendOk("click CloseHotels");
        return;
    }
    if (Wander(state)) return;
    // The chain stops at the first method that returns true, so its order is the order of
    // priority. When none finds work, the wait below still moves the game time on, which PlayUntil
    // needs to reach its limit.
    if (Buy(state) || Collect(state) || Refill(state) || Clean(state) || Serve(state)) return;
    _game.SendOk("advance 0.5");
}

engine::Json HotelPlayer::PlayUntil(const std::function<bool(const engine::Json& state)>& done,
                                    double untilTime) {
    for (;;) {
        const engine::Json state = State();
        if (_options.observer) _options.observer(state);
        // The condition is evaluated before the time limit, so it sees the loop's last state too,
        // and PlayToLevel can record from it. The limit is tested between steps, so a long step
        // can overrun it.
        if (done(state) || state.at("time").get<double>() >= untilTime) break;
        Step();
    }
    // The last step may have left a panel open. Tending changes the game, so the caller gets a
    // newer state, which the observer does not see.
    TendPanels();
    return State();
}

engine::Json HotelPlayer::PlayToLevel(int level, double untilTime) {
    _levelTimes.clear();
    // Starting at 0 gives the starting level a time as well, if it is 1 or more. A level passed
    // between two looks gets none: going from 2 straight to 4 adds one entry.
    int reached = 0;
    return PlayUntil(
        [&](const engine::Json& state) {
            const int now = state.at("level").get<int>();
            if (now != reached) _levelTimes.push_back(state.at("time").get<double>());
            reached = now;
            return now >= level;
        },
        untilTime);
}

engine::Json HotelPlayer::PlayUntilElevatorBought(double untilTime) {
    return PlayUntil([](const engine::Json& state) { return Elevator(state).at("bought").get<bool>(); },
                     untilTime);
}

engine::Json HotelPlayer::TravelByElevator(int hotel) {
    const engine::Json state = State();
    const engine::Json inside = FirstZone(state, Elevator(state).at("id").get<std::string>(), "ShowHud");
    if (inside.is_null()) throw std::runtime_error("the elevator offers no way in: " + state.dump());
    _game.SendOk(WalkCommand(inside.at("position"), 1800));
    bool open = false;
    // The panel may open some time after the walk ends. There are up to 11 looks with half a
    // second after each failed one, so at most 5.5 seconds of waiting.
    for (int look = 0; look <= 10 && !open; ++look) {
        open = PanelOpen(State(), "HotelsHudView");
        if (!open) _game.SendOk("advance 0.5");
    }
    if (!open) throw std::runtime_error("the hotels panel did not open in the elevator");
    _game.SendOk("click TravelToHotel" + std::to_string(hotel));
    // The hotel number is waited for first, since playing==true could still hold for the hotel
    // being left. An ok reply does not mean the condition came true, so met is checked as well.
    if (!_game.SendOk("until hotel==" + std::to_string(hotel) + " max 600").value("met", false))
        throw std::runtime_error("no travel to hotel " + std::to_string(hotel));
    if (!_game.SendOk("until playing==true max 120").value("met", false))
        throw std::runtime_error("hotel " + std::to_string(hotel) + " never became playable");
    _game.SendOk("advance 1.5");  // the splash
    return State();
}

void HotelPlayer::TendPanels() {
    // Each round deals with one thing and then looks again, as another panel may follow. After
    // five rounds the method returns without an error, even if something is still open.
    for (int round = 0; round < 5; ++round) {
        const engine::Json state = State();
        if (PanelOpen(state, "RoomUpgradeHudView")) {
            _game.SendOk("click RoomSlot0");
        } else if (PanelOpen(state, "LevelUpHudView")) {
            _game.SendOk("click Claim");
        } else if (state.at("sprites").get<int>() > 0) {
            _game.SendOk("until sprites==0 max 600");
        } else {
            return;
        }
    }
}

engine::Json HotelPlayer::Elevator(const engine::Json& state) {
    for (const engine::Json& place : state.at("places"))
        if (place.at("type") == "Elevator") return place;
    throw std::runtime_error("the hotel has no elevator: " + state.dump());
}

int HotelPlayer::LastLevel(const engine::Json& state) {
    return Elevator(state).at("targetLvl").get<int>();
}

engine::Json HotelPlayer::FindOwner(const engine::Json& state, const std::string& id) {
    for (const char* list : {"places", "staff"}) {
        for (const engine::Json& entry : state.at(list))
            if (entry.at("id") == id) return entry;
    }
    // Null is an ordinary answer: Buy passes over a zone whose owner is not listed, and PayOff
    // stops when its entry is gone.
    return nullptr;
}

engine::Json HotelPlayer::PaperShelf(const engine::Json& state) {
    return Shelf(state, "ToiletPaper");
}

engine::Json HotelPlayer::Shelf(const engine::Json& state, const std::string& goods) {
    for (const engine::Json& place : state.at("places")) {
        if (place.at("type") != "Utility") continue;
        for (const engine::Json& shelf : place.at("shelves"))
            if (shelf.at("inventory") == goods) return shelf.at("position");
    }
    throw std::runtime_error("the hotel has no shelf for " + goods + ": " + state.dump());
}

// A wandering player closes one panel per decision, now and then after looking at it for a moment,
// and watches the points fly a few frames at a time, so its commands fall inside those moments too.
bool HotelPlayer::Linger(const engine::Json& state) {
    for (const char* view : {"RoomUpgradeHudView", "LevelUpHudView"}) {
        if (!PanelOpen(state, view)) continue;
        // The draw is repeated at each step that finds the panel open, so one panel may be looked
        // at several times, five frames each, before it is closed.
        if (Chance(_options.lingerShare)) {
            _game.SendOk("step 5");
        } else {
            // Send, unlike SendOk, does not throw on a refused click; if the panel is still open,
            // the next step deals with it.
            _game.Send(std::string(view) == "RoomUpgradeHudView" ? "click RoomSlot0" : "click Claim");
        }
        return true;
    }
    if (state.at("sprites").get<int>() > 0) {
        _game.SendOk("step 3");
        return true;
    }
    return false;
}

// A walk to a random spot among the hotel's zones; one the player cannot reach ends at its frame limit.
bool HotelPlayer::Wander(const engine::Json& state) {
    if (!Chance(_options.detourShare) || state.at("zones").empty()) return false;
    // The bounds start inside out so that the first zone sets all four; zones at x -4, 2 and 7
    // give the range -4 to 7.
    double minX = 1e9, maxX = -1e9, minZ = 1e9, maxZ = -1e9;
    for (const engine::Json& zone : state.at("zones")) {
        const double x = zone.at("position").at(0).get<double>(), z = zone.at("position").at(2).get<double>();
        minX = std::min(minX, x), maxX = std::max(maxX, x), minZ = std::min(minZ, z),
        maxZ = std::max(maxZ, z);
    }
    const double x = std::uniform_real_distribution<double>(minX, std::max(minX, maxX))(_random);
    const double z = std::uniform_real_distribution<double>(minZ, std::max(minZ, maxZ))(_random);
    _game.Send(WalkCommand(x, z, kDetourFrames));
    return true;
}

bool HotelPlayer::Buy(const engine::Json& state) {
    const std::int64_t wallet = state.at("cash").get<std::int64_t>();
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("type") != "BuyUpdate" || zone.at("owner").is_null()) continue;
        const engine::Json owner = FindOwner(state, zone.at("owner").get<std::string>());
        if (owner.is_null() || owner.value("locked", false)) continue;
        if (owner.at("bought").get<bool>() && owner.value("maxed", false)) continue;
        const engine::Json kind = owner.contains("kind") ? owner.at("kind") : owner.at("type");
        if (kind == "Area" && (!_options.buyAreas || owner.at("state") != "AreaReadyToPurchaseState"))
            continue;
        if (kind == "Elevator" && owner.at("state") != "ElevatorReadyToPurchaseState") continue;
        const std::int64_t owed = Owed(owner);
        // The wallet must cover the whole remainder: with 80 in cash, an entry that owes 100 is
        // passed over, not paid in part. The first zone to pass these tests is taken, not the
        // cheapest.
        if (owed <= 0 || owed > wallet) continue;
        const std::string id = owner.at("id").get<std::string>();
        // A walk that fails at step 7 stores 27: steps 8 to 26 pass the zone over, and step 27
        // drops the entry and tries again.
        if (const auto skipped = _outOfReachUntil.find(id); skipped != _outOfReachUntil.end()) {
            if (_steps < skipped->second) continue;
            _outOfReachUntil.erase(skipped);
        }
        // A player standing still after a purchase takes no zone until the stick moves, and a walk
        // to where it already stands does not move it: a step aside first, as a player would.
        const engine::Json& player = state.at("player");
        if (!player.is_null() && player.at("state") == "PlayerPauseState") {
            const engine::Json& at = player.at("position");
            const double x = at.at(0).get<double>(), z = at.at(2).get<double>();
            const engine::Json& goal = zone.at("position");
            const double dx = goal.at(0).get<double>() - x, dz = goal.at(2).get<double>() - z;
            const double radius = zone.value("radius", 1.0);
            // Two radii along x lead out of the zone from any point in it: with radius 1 and the
            // goal 0.5 ahead in x, the player ends up 1.5 past it.
            if (dx * dx + dz * dz <= radius * radius) _game.SendOk(WalkCommand(x + 2 * radius, z, 120));
        }
        const engine::Json walked = _game.SendOk(WalkCommand(zone.at("position"), kWalkFrames));
        if (walked.value("arrived", false)) {
            PayOff(state, owner);
        } else {
            _outOfReachUntil[id] = _steps + kOutOfReachSteps;
            _game.SendOk("advance 1");
        }
        // True even after a failed walk: game time has passed, so the state is too old for the
        // decisions that follow.
        return true;
    }
    return false;
}

void HotelPlayer::PayOff(const engine::Json& state, const engine::Json& owner) {
    const std::string id = owner.at("id").get<std::string>();
    const auto [list, index] = PathOf(state, id);
    const std::string path = list + "." + std::to_string(index) + ".";
    // An upgrade is paid off when the level rises by one, a first purchase when bought turns true.
    // The third place gives places.2.bought==true, or places.2.lvl>=2 if it is bought and at level
    // 1. The index comes from the state passed in, so it holds only while the list keeps its
    // order.
    const std::string paid = owner.at("bought").get<bool>()
                                 ? path + "lvl>=" + std::to_string(owner.at("lvl").get<int>() + 1)
                                 : path + "bought==true";
    // Half a second at a time for as long as the debt shrinks: a player pushed out of the zone, or one
    // the place does not take cash from yet, moves on.
    for (std::int64_t owed = Owed(owner);;) {
        if (_game.SendOk("until " + paid + " max 30").value("met", false)) {
            ++_purchases;
            return;
        }
        const engine::Json now = FindOwner(State(), id);
        // A round without progress ends the stay and counts no purchase. Each further round needs
        // a smaller debt, so the loop comes to an end.
        if (now.is_null() || Owed(now) >= owed) return;
        owed = Owed(now);
    }
}

bool HotelPlayer::Collect(const engine::Json& state) {
    for (const engine::Json& place : state.at("places")) {
        if (place.at("cash").get<std::int64_t>() <= 0) continue;
        const engine::Json pile = FirstZone(state, place.at("id").get<std::string>(), "CashPile");
        if (pile.is_null()) continue;
        WalkTo(pile.at("position"));
        _game.SendOk("advance 0.3");
        return true;
    }
    return false;
}

bool HotelPlayer::Refill(const engine::Json& state) {
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("type") != "DropInventory") continue;
        // A cabin takes paper, a soda machine cans: fetch what the zone takes unless it is carried.
        const std::string goods = zone.value("takes", std::string("ToiletPaper"));
        const engine::Json& carrying = state.at("player").at("carrying");
        if (std::find(carrying.begin(), carrying.end(), goods) == carrying.end()) {
            WalkTo(Shelf(state, goods));
            _game.SendOk("advance 0.5");
        }
        WalkTo(zone.at("position"));
        _game.SendOk("advance 0.5");
        const engine::Json after = State();  // kept: the loop reads into it
        // A zone that is gone counts as filled. If one of the same type is still at this position,
        // the step is spent but no refill is counted.
        for (const engine::Json& left : after.at("zones"))
            if (left.at("type") == "DropInventory" && left.at("position") == zone.at("position")) return true;
        ++_refills;
        return true;
    }
    return false;
}

bool HotelPlayer::Clean(const engine::Json& state) {
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("type") != "Clean") continue;
        WalkTo(zone.at("position"));
        // The extra 0.2 seconds keep the player there past the zone's own duration; a duration of
        // 1.5 sends advance 1.700000.
        _game.SendOk("advance " + Number(zone.at("duration").get<double>() + 0.2));
        return true;
    }
    return false;
}

bool HotelPlayer::Serve(const engine::Json& state) {
    for (const engine::Json& zone : state.at("zones")) {
        if (zone.at("type") != "ReceptionDesk") continue;
        WalkTo(zone.at("position"));
        _game.SendOk("advance 1.2");
        return true;
    }
    return false;
}

// Whether the player arrived is not read: after a walk cut short by the frame limit the caller
// carries on, and a later step decides anew.
void HotelPlayer::WalkTo(const engine::Json& position) {
    _game.SendOk(WalkCommand(position, kWalkFrames));
}

bool HotelPlayer::Chance(double share) {
    // The draw lies in [0, 1), so a share of 1 always holds. A share of 0 returns before drawing
    // and leaves the generator untouched.
    return share > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(_random) < share;
}

}  // namespace testsupport
