/*
 * Collects the utility rooms below the scene's roots and tests each room's config, its items'
 * kinds and where they stand. A broken rule does not end the check, so one call can return several
 * problems, even for the same item; an empty list means that no rule was broken.
 */
#include "app/SupplyRules.h"

#include <map>

#include "app/WalkableFloor.h"
#include "config/InventoryType.h"
#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/item/ItemType.h"
#include "level/item/ItemView.h"
#include "level/utility/UtilityView.h"

namespace app {

std::vector<std::string> CheckSupplyRules(const engine::Scene& scene, const std::string& file) {
    std::vector<std::string> problems;
    auto add = [&](const engine::Component& where, const std::string& problem) {
        problems.push_back(engine::ContentError(file, where.GetGameObject().Path(), problem).what());
    };
    const std::vector<engine::GameObject*> roots = scene.RootObjects();
    std::vector<const level::UtilityView*> rooms;
    for (const engine::GameObject* root : roots) {
        for (const level::UtilityView* room : root->GetComponentsInChildren<level::UtilityView>())
            rooms.push_back(room);
    }
    // Reported once, at the second room found, even if there are more. The loop below still checks
    // each room.
    if (rooms.size() > 1) add(*rooms[1], "a second utility room; a hotel has one");
    for (const level::UtilityView* room : rooms) {
        if (room->_config == nullptr) add(*room, "the utility room has no _config");
        if (room->Items().empty()) add(*room, "the utility room has no shelf");
        // Created anew for each room, so equal kinds in two different rooms do not clash.
        std::map<config::InventoryType, const level::ItemUtilityView*> byKind;
        for (const level::ItemUtilityView* item : room->Items()) {
            if (item == nullptr) continue;
            const std::string kind(config::InventoryTypeName(item->Inventory()));
            // None is refused for shelves alone; a discard point may have it.
            if (item->Type() == level::ItemType::GetInventory &&
                item->Inventory() == config::InventoryType::None) {
                add(*item, "a shelf that gives no kind of goods (_inventory None)");
            } else if (item->Type() != level::ItemType::GetInventory &&
                       item->Type() != level::ItemType::DropInventory) {
                add(*item, "has kind " + std::string(level::ItemTypeName(item->Type())) +
                               ", expected GetInventory (a shelf) or DropInventory (a discard point)");
            }
            // emplace keeps the first item of a kind and fails for later ones, so with three of a
            // kind the second and third are reported. Discard points share this map under their
            // own inventory value.
            if (!byKind.emplace(item->Inventory(), item).second)
                add(*item,
                    "a second shelf for " + kind + " in the utility room; it has one per kind of goods");
            if (!StandsOnWalkableFloor(roots, item->GetTransform().Position()))
                add(*item, "the zone does not stand on the walkable floor, so the player cannot reach it");
        }
    }
    return problems;
}

}  // namespace app
