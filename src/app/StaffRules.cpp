/*
 * Checks that the staff of a hotel can be bought and can walk wherever their work takes them. It
 * collects the staff, areas and goods zones, then registers the scene's floor in the given
 * navigation as it will be once every area is bought, and asks for paths on it. Problems are
 * gathered in one list and do not stop the check. The navigation is borrowed: what was registered
 * is taken out again and the floor rebuilt before the function returns.
 */
#include "app/StaffRules.h"

#include <set>

#include <glm/geometric.hpp>

#include "config/AreaConfig.h"
#include "config/StaffConfig.h"
#include "engine/content/ContentError.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/area/AreaView.h"
#include "level/cleaner/CleanerView.h"
#include "level/item/ItemView.h"
#include "level/loader/LoaderView.h"
#include "level/room/RoomView.h"
#include "level/utility/UtilityView.h"

namespace app {
namespace {

constexpr float kReach = 0.05f;  // metres: how close a walk must end to its point

// Inactive objects are included, so places that are switched off in the scene are checked as well.
template <class T>
std::vector<T*> All(const std::vector<engine::GameObject*>& roots) {
    std::vector<T*> found;
    for (engine::GameObject* root : roots) {
        for (T* component : root->GetComponentsInChildren<T>(/*includeInactive=*/true))
            found.push_back(component);
    }
    return found;
}

// Walks up through the parents. The object itself counts as below the holder, and a null holder
// gives false, since the walk ends before it would compare null.
bool Below(const engine::GameObject& object, const engine::GameObject* holder) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at == holder) return true;
    }
    return false;
}

// One end of a walk: `name` is its wording in the problem, and `where` is the component the
// problem is reported on when the walk starts here.
struct Point {
    std::string name;
    glm::vec3 position;
    const engine::Component* where;
};

}  // namespace

std::vector<std::string> CheckStaffRules(const engine::Scene& scene, const std::string& file,
                                         engine::Navigation& navigation) {
    std::vector<std::string> problems;
    auto add = [&](const engine::Component& where, const std::string& problem) {
        problems.push_back(engine::ContentError(file, where.GetGameObject().Path(), problem).what());
    };
    const std::vector<engine::GameObject*> roots = scene.RootObjects();
    const auto cleaners = All<level::CleanerView>(roots);
    const auto loaders = All<level::LoaderView>(roots);
    // The zones where goods are put in, whatever place they belong to (a cabin, a machine).
    std::vector<const level::ItemAimView*> dropZones;
    for (const level::ItemAimView* zone : All<level::ItemAimView>(roots)) {
        // A zone that takes no kind of goods could not be matched to a shelf, so it is left out of
        // the path checks.
        if (zone->Type() == level::ItemType::DropInventory &&
            zone->TargetInventory() != config::InventoryType::None)
            dropZones.push_back(zone);
    }
    // With no staff and no goods zones there is no walk to check, and the navigation has not been
    // touched yet.
    if (cleaners.empty() && loaders.empty() && dropZones.empty()) return problems;

    std::set<int> areas;
    std::vector<const engine::GameObject*> hidingWalls;
    for (const level::AreaView* area : All<level::AreaView>(roots)) {
        // An area without a configuration adds no number, but its walls still count below. The
        // holder may be null, which Below copes with.
        if (area->_config) areas.insert(area->_config->Number);
        hidingWalls.push_back(area->_hidingWallsHolder);
    }
    auto checkArea = [&](const engine::Component& where, int area, const char* kind) {
        if (areas.count(area) == 0)
            add(where, std::string("the ") + kind + "'s area " + std::to_string(area) +
                           " is not an area of this hotel, so it could never be bought");
    };
    for (const level::CleanerView* cleaner : cleaners) {
        // Both are needed: the configuration names the area and the unit view gives the home spot.
        if (cleaner->_config == nullptr || cleaner->_unitView == nullptr) {
            add(*cleaner, "the cleaner needs a _config and a _unitView");
            continue;
        }
        checkArea(*cleaner, cleaner->_config->Area, "cleaner");
    }
    for (const level::LoaderView* loader : loaders) {
        if (loader->_config == nullptr || loader->_unitView == nullptr) {
            add(*loader, "the loader needs a _config and a _unitView");
            continue;
        }
        checkArea(*loader, loader->_config->Area, "loader");
    }

    // The floor of the bought hotel: every walkable box, every obstacle but the walls that go when
    // an area is bought.
    std::vector<engine::NavMeshSource*> borrowed;
    for (engine::NavMeshSource* source : All<engine::NavMeshSource>(roots)) {
        const engine::GameObject& object = source->GetGameObject();
        bool removed = false;
        // One match is enough, whichever area's holder it is.
        for (const engine::GameObject* holder : hidingWalls) removed = removed || Below(object, holder);
        // Only obstacles go with the walls; a walkable box under the same holder stays part of the
        // floor.
        if (removed && source->Kind == engine::NavMeshSourceKind::Obstacle) continue;
        navigation.Register(*source);
        // Remembers exactly what was registered, so that the end of the function can take it out
        // again.
        borrowed.push_back(source);
    }
    // The paths are asked for only after this, so that they run on the sources just registered.
    navigation.Rebuild();
    // A path alone is not enough, its ends must lie at the two points as well: one that stops 0.04
    // m from its goal passes, one that stops 0.2 m away does not.
    auto reachable = [&](const glm::vec3& from, const glm::vec3& to) {
        const std::vector<glm::vec3> path = navigation.FindPath(from, to);
        return !path.empty() && glm::distance(path.front(), from) <= kReach &&
               glm::distance(path.back(), to) <= kReach;
    };
    auto checkPath = [&](const Point& from, const Point& to) {
        if (!reachable(from.position, to.position))
            add(*from.where, "no path on the walkable floor from " + from.name + " to " + to.name +
                                 ", so a member of staff would be stranded");
    };

    std::vector<const level::ItemUtilityView*> shelves;
    for (const level::UtilityView* room : All<level::UtilityView>(roots)) {
        for (const level::ItemUtilityView* item : room->Items()) {
            if (item != nullptr && item->Type() == level::ItemType::GetInventory) shelves.push_back(item);
        }
    }

    // Loaders walk between their homes and the shelves.
    std::vector<Point> supply;
    for (const level::LoaderView* loader : loaders) {
        // A loader without a unit view has been reported above and has no home spot to start from.
        if (loader->_unitView != nullptr)
            supply.push_back({"the home spot of " + loader->GetGameObject().Path(),
                              loader->_unitView->Position(), loader});
    }
    // Without loaders this list stays empty; the walks from shelf to zone are still checked below,
    // since the player makes them too.
    if (!loaders.empty()) {
        for (const level::ItemUtilityView* shelf : shelves)
            supply.push_back({"the shelf " + shelf->GetGameObject().Path(), shelf->Position(), shelf});
    }
    // Each point is checked against the first only, and the others are taken as joined through it:
    // for homes A and B and shelf S, the paths A to B and A to S are tried. An empty list runs no
    // step.
    for (size_t i = 1; i < supply.size(); ++i) checkPath(supply[0], supply[i]);

    // Goods are carried from a shelf of their kind to every zone that takes them, by the player or a
    // loader.
    for (const level::ItemUtilityView* shelf : shelves) {
        const Point from{"the " + std::string(config::InventoryTypeName(shelf->Inventory())) + " shelf " +
                             shelf->GetGameObject().Path(),
                         shelf->Position(), shelf};
        for (const level::ItemAimView* zone : dropZones) {
            // Goods are matched by kind, so a zone is tried from every shelf that hands out what
            // it takes.
            if (zone->TargetInventory() == shelf->Inventory())
                checkPath(from, {"the zone " + zone->GetGameObject().Path(), zone->Position(), zone});
        }
    }

    // Cleaners walk from home to the cleaning zones of their area.
    const auto rooms = All<level::RoomView>(roots);
    for (const level::CleanerView* cleaner : cleaners) {
        // The first loop over the cleaners only reported these, so they have to be skipped again
        // here.
        if (cleaner->_config == nullptr || cleaner->_unitView == nullptr) continue;
        const Point home{"the home spot of " + cleaner->GetGameObject().Path(),
                         cleaner->_unitView->Position(), cleaner};
        for (const level::RoomView* room : rooms) {
            if (room->_config == nullptr || room->_config->Area != cleaner->_config->Area) continue;
            for (const level::ItemReusableView* item : room->Items()) {
                // Each cleaner view names the kind of zone it works on, so a room's other zones
                // are not tried.
                if (item != nullptr && item->Type() == cleaner->_targetItem)
                    checkPath(home, {"the zone " + item->GetGameObject().Path(), item->Position(), item});
            }
        }
    }

    // Has to run on every way out after the registration above; the rebuild then drops this
    // scene's floor from the caller's navigation.
    for (engine::NavMeshSource* source : borrowed) navigation.Unregister(*source);
    navigation.Rebuild();
    return problems;
}

}  // namespace app
