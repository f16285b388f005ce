/*
 * Writes the utility room as one of the places and lists the goods in flight by destination. The
 * room comes from the game manager and the goods from the utility module in the play state, so
 * either half can be filled without the other. "places" is appended to, but "goods" is replaced,
 * so code that adds goods of its own, such as AddStaffSnapshot, has to run after this.
 */
#include "app/SupplySnapshot.h"

#include <string>

#include "config/EntityType.h"
#include "config/InventoryType.h"
#include "core/TypeName.h"
#include "engine/scene/Transform.h"
#include "flow/GamePlayState.h"
#include "level/inventory/InventoryController.h"
#include "level/inventory/InventoryView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemType.h"
#include "level/item/ItemView.h"
#include "level/utility/UtilityController.h"
#include "level/utility/UtilityModule.h"
#include "level/utility/UtilityStates.h"
#include "level/world/GameManager.h"

namespace app {
namespace {

engine::Json Vector(const glm::vec3& v) {
    return engine::Json::array({v.x, v.y, v.z});
}

// The result is borrowed from the play state, and null covers both a missing play state and a
// level without this module.
const level::UtilityModule* FindUtilityModule(const game::GamePlayState* play) {
    if (play == nullptr) return nullptr;
    for (const auto& module : play->LevelModules()) {
        if (const auto* found = dynamic_cast<const level::UtilityModule*>(module.get())) return found;
    }
    return nullptr;
}

// Builds the part shared by the three destinations; the caller adds the cabin's id where there is
// one.
engine::Json Good(const level::InventoryController& good, const char* to) {
    return {{"type", std::string(config::InventoryTypeName(good.Type()))},
            {"to", to},
            {"position", Vector(good.View().Position())}};
}

}  // namespace

void AddSupplySnapshot(engine::Json& state, const level::GameManager& manager,
                       const game::GamePlayState* play) {
    // Without a utility room nothing is added, and "places" is not even created here.
    if (const auto& utility = manager.Utility) {
        const level::UtilityModel& model = *utility->Model();
        engine::Json place = engine::Json::object();
        place["id"] = model.ID;
        place["type"] = std::string(config::EntityTypeName(model.Type));
        const auto current = utility->CurrentState();
        // The class name is reduced to what follows the last "::". No current state gives null
        // here, whereas a staff record gives an empty string.
        if (current) {
            const std::string name = core::TypeName(typeid(*current));
            const size_t colon = name.rfind("::");
            place["state"] = colon == std::string::npos ? name : name.substr(colon + 2);
        } else {
            place["state"] = nullptr;
        }
        // The same fields as every other place: the room is never paid for and has no pile.
        place["lvl"] = model.Lvl;
        // Derived from the type of the current state, not from a flag in the model, so a class
        // derived from the purchased state counts too. Having no state means not bought.
        place["bought"] =
            current != nullptr && dynamic_cast<const level::UtilityPurchasedState*>(current.get());
        place["locked"] = model.IsLocked();
        place["maxed"] = true;
        place["price"] = 0;
        place["priceUpdate"] = 0;
        place["cash"] = model.Cash;
        place["area"] = model.Area;
        place["position"] = Vector(utility->Transform().Position());
        // Where goods are fetched: shelves are no zones, so a player finds them here.
        engine::Json shelves = engine::Json::array();
        for (const auto& [inventory, item] : utility->ItemsMap()) {
            // Leaves out kinds without an item as well as the discard points, where nothing can be
            // fetched.
            if (item == nullptr || item->Type() != level::ItemType::GetInventory) continue;
            shelves.push_back({{"inventory", std::string(config::InventoryTypeName(inventory))},
                               {"position", Vector(item->GetTransform().Position())}});
        }
        place["shelves"] = std::move(shelves);
        if (!state.contains("places")) state["places"] = engine::Json::array();
        state["places"].push_back(std::move(place));
    }

    // Assigned even when there is no module, so readers find an array, possibly empty. Its order
    // is goods flying to the player, then to cabins, then to be discarded.
    engine::Json goods = engine::Json::array();
    if (const level::UtilityModule* module = FindUtilityModule(play)) {
        for (const level::InventoryController* good : module->FlyingToPlayer())
            goods.push_back(Good(*good, "player"));
        for (const auto& [good, cabin] : module->InventoryItemMap()) {
            engine::Json entry = Good(*good, "cabin");
            entry["cabin"] = cabin->ID;
            goods.push_back(std::move(entry));
        }
        for (const level::InventoryController* good : module->Discarding())
            goods.push_back(Good(*good, "discard"));
    }
    state["goods"] = std::move(goods);
}

}  // namespace app
