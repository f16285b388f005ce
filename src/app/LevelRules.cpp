/*
 * Checks one loaded hotel scene against rules that span several objects and returns the problems
 * as text instead of stopping at the first. A single pass gathers the areas, then walks the other
 * kinds of place, then the queue routes, and ends with the level progression. The steps share
 * state: the area pass fills the tables of numbers and target levels, and rooms, toilets and soda
 * machines look up their area there and add the points they pay. The level pass reads those sums,
 * so it has to come last. Views without a configuration are reported and skipped, so they add
 * nothing to the tables.
 */
#include "app/LevelRules.h"

#include <map>
#include <set>

#include "app/WalkableFloor.h"
#include "config/AreaConfig.h"
#include "config/RoomConfig.h"
#include "config/SodaConfig.h"
#include "config/ToiletConfig.h"
#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/area/AreaView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemType.h"
#include "level/item/ItemView.h"
#include "level/reception/ReceptionView.h"
#include "level/reception/RouteView.h"
#include "level/room/RoomView.h"
#include "level/soda/SodaView.h"
#include "level/toilet/ToiletView.h"
#include "level/utility/UtilityView.h"
#include "level/world/Kinds.h"

namespace app {
namespace {

// One object serves one check. The tables and the problem list only grow and are not cleared, so a
// second Run on the same object would report every area as a duplicate of itself.
class Rules {
public:
    // The roots are copied once, so every search walks the same list in the same order. They are
    // plain pointers into the scene, which has to outlive this object.
    Rules(const engine::Scene& scene, std::string file) : _file(std::move(file)) {
        for (engine::GameObject* root : scene.RootObjects()) _roots.push_back(root);
    }

    // CheckRoutes depends on no other step, but CheckLevels needs the points that the kinds in
    // between have added up.
    std::vector<std::string> Run() {
        // The areas first: every other kind is checked against their numbers.
        CheckAreas();
        // The order of the kinds affects only the order of the problems: each check reads the area
        // table and adds to the sums, and none of them reads a sum.
        for (const level::Kind& kind : level::Kinds()) CheckKind(kind.type);
        CheckRoutes();
        CheckLevels();
        return _problems;
    }

private:
    // Collects the components of one type root by root, so the result is grouped by root object in
    // scene order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (engine::GameObject* root : _roots) {
            for (T* view : root->GetComponentsInChildren<T>()) found.push_back(view);
        }
        return found;
    }

    // ContentError is built only for its wording and is not thrown. The path in the text is that
    // of the object holding `where`, so callers pass the component nearest to the problem.
    void Add(const engine::Component& where, const std::string& problem) {
        _problems.push_back(engine::ContentError(_file, where.GetGameObject().Path(), problem).what());
    }

    // A missing zone has no object to name, so it is reported on its owner; a zone of the wrong
    // kind is reported on itself. Callers may pass null, and those that use the zone afterwards
    // test it again.
    void ExpectKind(const engine::Component& owner, const level::ItemView* zone, level::ItemType kind,
                    const std::string& what) {
        if (zone == nullptr) {
            Add(owner, what + " is missing");
        } else if (zone->Type() != kind) {
            Add(*zone, what + " has kind " + std::string(level::ItemTypeName(zone->Type())) + ", expected " +
                           std::string(level::ItemTypeName(kind)));
        }
    }

    // A new EntityType value stops the build here until it is given its scene checks.
    void CheckKind(config::EntityType type) {
        // There is no default label, because one would keep the compiler from noticing an
        // enumerator without a case.
        switch (type) {
            case config::EntityType::Room:
                CheckRooms();
                return;
            case config::EntityType::Reception:
                CheckReceptions();
                return;
            case config::EntityType::WC:
                CheckToilets();
                return;
            case config::EntityType::Soda:
                CheckSodas();
                return;
            case config::EntityType::Area:  // checked before the others
            // Staff, the utility room and the elevator have rules of their own (StaffRules,
            // SupplyRules, HotelRules), which need the hotel built.
            case config::EntityType::Cleaner:
            case config::EntityType::Loader:
            case config::EntityType::Utility:
            case config::EntityType::Elevator:
            case config::EntityType::None:
                return;
        }
    }

    // Fills _areas and _areaTargetLvls for the later checks. An area without a configuration does
    // not enter them, so a place that names its number is reported too, and the number of levels
    // is one lower.
    void CheckAreas() {
        std::map<int, const level::AreaView*> byTargetLvl;
        for (const level::AreaView* area : All<level::AreaView>()) {
            if (area->ConfigAsset() == nullptr) {
                Add(*area, "the area has no _config");
                continue;
            }
            const config::AreaConfig& config = area->Config();
            // emplace keeps the first area of a number and reports the later one. With areas
            // numbered 1, 2 and 2 the table holds two entries, and CheckLevels then looks at
            // levels 1 and 2.
            if (!_areas.emplace(config.Number, area).second)
                Add(*area, "a second area with number " + std::to_string(config.Number));
            // Tested apart from the number, so an area that repeats both gets two problems.
            if (!byTargetLvl.emplace(config.TargetLvl, area).second)
                Add(*area, "a second area opening at level " + std::to_string(config.TargetLvl));
            _areaTargetLvls.insert(config.TargetLvl);
            ExpectKind(*area, area->_itemBuyUpdateView, level::ItemType::BuyUpdate, "the buy zone");
        }
    }

    // Besides checking its parts, this adds what each room can pay in progress to the sum of its
    // area.
    void CheckRooms() {
        for (const level::RoomView* room : All<level::RoomView>()) {
            if (room->ConfigAsset() == nullptr) {
                Add(*room, "the room has no _config");
                continue;
            }
            const config::RoomConfig& config = room->Config();
            // The checks go on for a room in an unknown area. Its points are booked under that
            // number, which CheckLevels reads only if it lies between 1 and the number of areas.
            if (!_areas.contains(config.Area)) {
                Add(*room, "the room stands in area " + std::to_string(config.Area) +
                               ", which the scene does not have");
            }
            // The first level comes with the purchase and each further one is an upgrade. With a
            // purchase reward of 5, an update reward of 3 and four levels, the total is 5 + 3 * 3
            // = 14.
            int total = config.PurchaseProgressReward;
            // size() is unsigned, so for an empty list size() - 1 would wrap round to a huge
            // number.
            if (!config.Lvls.empty())
                total += config.UpdateProgressReward * static_cast<int>(config.Lvls.size() - 1);
            _progressByArea[config.Area] += total;
            // Two levels are the least that leave one upgrade to make; a room with a single level
            // needs no interior to choose from.
            const bool upgradable = config.Lvls.size() >= 2;
            // The null test comes first, since Icons() is called through the pointer.
            if (upgradable && (room->InsideWalls() == nullptr || room->InsideWalls()->Icons().empty()))
                Add(*room, "the room can be upgraded but offers no interior icon to choose");
            ExpectKind(*room, room->_itemBuyUpdateView, level::ItemType::BuyUpdate, "the buy zone");
            ExpectKind(*room, room->_itemCashPileView, level::ItemType::CashPile, "the cash pile zone");
            if (room->Items().empty()) Add(*room, "the room has no furniture to clean");
            // An empty slot in the list counts as a problem as well: ExpectKind reports a null
            // piece as missing.
            for (const level::ItemReusableView* piece : room->Items())
                ExpectKind(*room, piece, level::ItemType::Clean, "a piece of furniture");
            if (room->_customerPosition == nullptr) Add(*room, "the room has no _customerPosition");
        }
    }

    void CheckReceptions() {
        const auto receptions = All<level::ReceptionView>();
        // Reported once, on the second reception found, however many there are. The loop below
        // still checks each of them.
        if (receptions.size() > 1) Add(*receptions[1], "a second reception; a hotel has one");
        for (const level::ReceptionView* reception : receptions) {
            if (reception->_line == nullptr) Add(*reception, "the reception has no queue route (_line)");
            if (reception->Items().empty()) Add(*reception, "the reception has no desk");
            for (const level::ItemFillBarView* desk : reception->Items())
                ExpectKind(*reception, desk, level::ItemType::ReceptionDesk, "a desk");
            ExpectKind(*reception, reception->_itemBuyUpdateView, level::ItemType::BuyUpdate, "the buy zone");
            ExpectKind(*reception, reception->_itemCashPileView, level::ItemType::CashPile,
                       "the cash pile zone");
        }
    }

    // Works like CheckRooms, with one reward per toilet, and goes on to check each cabin and the
    // places people walk to.
    void CheckToilets() {
        for (const level::ToiletView* toilet : All<level::ToiletView>()) {
            if (toilet->ConfigAsset() == nullptr) {
                Add(*toilet, "the toilet has no _config");
                continue;
            }
            const config::ToiletConfig& config = toilet->Config();
            if (!_areas.contains(config.Area)) {
                Add(*toilet, "the toilet stands in area " + std::to_string(config.Area) +
                                 ", which the scene does not have");
            }
            // A toilet pays progress for its purchase alone, so there is no upgrade share to add
            // as there is for a room.
            _progressByArea[config.Area] += config.PurchaseProgressReward;
            ExpectKind(*toilet, toilet->_itemBuyUpdateView, level::ItemType::BuyUpdate, "the buy zone");
            ExpectKind(*toilet, toilet->_itemCashPileView, level::ItemType::CashPile, "the cash pile zone");
            if (toilet->_line == nullptr) Add(*toilet, "the toilet has no waiting line (_line)");
            if (toilet->Items().empty()) Add(*toilet, "the toilet has no cabins");
            for (const level::ItemToiletCabineView* cabin : toilet->Items()) {
                ExpectKind(*toilet, cabin, level::ItemType::DropInventory, "a cabin");
                // ExpectKind has already reported a null cabin; everything below reads through the
                // pointer.
                if (cabin == nullptr) continue;
                if (cabin->TargetInventory() == config::InventoryType::None)
                    Add(*cabin, "the cabin takes no kind of goods (_targetInventory)");
                if (cabin->_customerPosition == nullptr) Add(*cabin, "the cabin has no _customerPosition");
                // Where the player stops to refill it, where a guest sits and where goods land.
                ExpectOnFloor(*cabin, cabin->Position(), "the cabin's zone");
                // CustomerPosition() is asked for only when the transform is set; a missing one
                // was reported just above.
                if (cabin->_customerPosition != nullptr)
                    ExpectOnFloor(*cabin, cabin->CustomerPosition(), "the cabin's _customerPosition");
                // The aim point is optional, so its absence is no problem. Goods land there and
                // nobody walks there, hence the weaker test chosen by `false`.
                if (cabin->_aimTransform != nullptr)
                    ExpectOnFloor(*cabin, cabin->AimPosition(), "the cabin's _aimTransform", false);
            }
        }
    }

    // A machine stands in an area, has its zones and a can slot, and the utility room has a shelf
    // that hands out cans (the path between them is a staff rule, which needs the floor built).
    void CheckSodas() {
        const auto machines = All<level::SodaView>();
        // Without machines nobody needs cans, so a missing shelf is no problem.
        if (machines.empty()) return;
        bool shelf = false;
        // One matching shelf in any utility room is enough; null items in the list are passed
        // over.
        for (const level::UtilityView* room : All<level::UtilityView>()) {
            for (const level::ItemUtilityView* item : room->Items()) {
                shelf = shelf || (item != nullptr && item->Type() == level::ItemType::GetInventory &&
                                  item->Inventory() == config::InventoryType::SodaCan);
            }
        }
        // The shelf is missing for the hotel as a whole, so this is reported once, on the first
        // machine, and not once per machine.
        if (!shelf)
            Add(*machines[0], "the hotel has soda machines but its utility room has no shelf for SodaCan");
        for (const level::SodaView* machine : machines) {
            if (machine->ConfigAsset() == nullptr) {
                Add(*machine, "the soda machine has no _config");
                continue;
            }
            const config::SodaConfig& config = machine->Config();
            // find is used here and not contains, because the floor test needs the area's object
            // as well as its number.
            const auto area = _areas.find(config.Area);
            // The floor test gets the area's own object as its only root, so the floor of a
            // neighbouring area does not count. It is left out when the slot is null, which is
            // reported further down.
            if (area == _areas.end()) {
                Add(*machine, "the soda machine stands in area " + std::to_string(config.Area) +
                                  ", which the scene does not have");
            } else if (machine->_slot != nullptr &&
                       !StandsOnWalkableFloor({&area->second->GetGameObject()},
                                              machine->_slot->CustomerPosition())) {
                // On sale with its area but out of reach behind a later one, it holds back the points
                // that open that later area: play stops.
                Add(*machine, "the soda machine's record puts it in area " + std::to_string(config.Area) +
                                  ", but it does not stand on that area's floor");
            }
            _progressByArea[config.Area] += config.PurchaseProgressReward;
            ExpectKind(*machine, machine->_itemBuyUpdateView, level::ItemType::BuyUpdate, "the buy zone");
            ExpectKind(*machine, machine->_itemCashPileView, level::ItemType::CashPile, "the cash pile zone");
            const level::ItemToiletCabineView* slot = machine->_slot;
            ExpectKind(*machine, slot, level::ItemType::DropInventory, "the can slot");
            // A null slot has just been reported by ExpectKind, and the remaining checks read from
            // it.
            if (slot == nullptr) continue;
            if (slot->TargetInventory() != config::InventoryType::SodaCan)
                Add(*slot, "the can slot does not take SodaCan (_targetInventory)");
            ExpectOnFloor(*slot, slot->Position(), "the can slot's zone");
            ExpectOnFloor(*slot, slot->CustomerPosition(), "where a guest buys (_customerPosition)");
        }
    }

    // Where the player stops to refill a cabin and a guest sits must be walkable, clear of walls;
    // where goods land must lie above the floor.
    void ExpectOnFloor(const engine::Component& where, const glm::vec3& point, const std::string& what,
                       bool walkedTo = true) {
        // Both tests get all the roots, so the floor of any area will do, unlike the soda
        // machine's test against its own area.
        const bool ok = walkedTo ? StandsOnWalkableFloor(_roots, point) : AboveWalkableFloor(_roots, point);
        if (!ok) {
            Add(where, what + (walkedTo ? " does not stand on the walkable floor, clear of obstacles"
                                        : " does not lie above the walkable floor"));
        }
    }

    void CheckRoutes() {
        for (const level::RouteView* route : All<level::RouteView>()) {
            // The points of a route are the child objects of its own object, so no children means
            // no points.
            if (route->GetGameObject().ChildCount() == 0) Add(*route, "the route has no points");
        }
    }

    // Levels run from 1 to the number of areas + 1 (the last has nothing more to earn); the points
    // of level L are those of the rooms in area L. Each level below the last needs points to earn,
    // or play stops there, and an area opening at it, whose reward the level-up pays.
    void CheckLevels() {
        // Without areas there is no level to check, and the begin() below would have nothing to
        // point to.
        if (_areas.empty()) return;
        // The map is sorted, so this is the area with the lowest number; it carries the problems
        // that have no area of their own.
        const level::AreaView& first = *_areas.begin()->second;
        // Counts distinct area numbers. With three areas, levels 1 to 3 are checked and level 4,
        // the last, is not.
        const int levels = static_cast<int>(_areas.size());
        for (int level = 1; level <= levels; ++level) {
            // Numbers may have gaps: with areas 1, 2 and 4, level 3 has no area and its problem is
            // reported on the first one.
            const auto area = _areas.find(level);
            const engine::Component& where = area == _areas.end() ? first : *area->second;
            // A number that no place has booked reads as 0 through operator[], so it counts as
            // nothing to earn.
            if (_progressByArea[level] <= 0)
                Add(where, "level " + std::to_string(level) +
                               " has no progress to earn: no room stands in area " + std::to_string(level));
            // The area that opens at a level is found by its target level, not by its number, so
            // this test is separate from the one above.
            if (!_areaTargetLvls.contains(level))
                Add(first,
                    "no area opens at level " + std::to_string(level) + ", so its level-up has no reward");
        }
    }

    std::string _file;
    // Owned by the scene.
    std::vector<engine::GameObject*> _roots;
    std::map<int, const level::AreaView*> _areas;  // by number
    std::set<int> _areaTargetLvls;
    // Points to earn by area number, summed over the rooms, toilets and soda machines.
    std::map<int, int> _progressByArea;
    std::vector<std::string> _problems;
};

}  // namespace

// An empty result means that no rule was broken. Each call builds its own Rules, so nothing
// carries over from one scene to the next.
std::vector<std::string> CheckLevelRules(const engine::Scene& scene, const std::string& file) {
    return Rules(scene, file).Run();
}

}  // namespace app
