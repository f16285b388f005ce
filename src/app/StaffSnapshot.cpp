/*
 * Describes the cleaners and loaders of a running level as JSON and maps their buy zones to their
 * ids. Cleaners come from the entity module and loaders from the utility module, both looked up in
 * the play state's module list, so a null play state or an absent module adds nobody. Each record
 * starts with the fields both kinds share and then gets its own. Loaders' goods are appended to
 * "goods", while AddSupplySnapshot assigns that array outright, so on one state the supply part
 * has to run first or these entries are lost.
 */
#include "app/StaffSnapshot.h"

#include <string>

#include "config/EntityType.h"
#include "config/InventoryType.h"
#include "core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GamePlayState.h"
#include "level/cleaner/CleanerController.h"
#include "level/cleaner/CleanerView.h"
#include "level/entity/EntityModule.h"
#include "level/inventory/InventoryController.h"
#include "level/inventory/InventoryView.h"
#include "level/item/ItemController.h"
#include "level/item/ItemToiletController.h"
#include "level/loader/LoaderController.h"
#include "level/loader/LoaderView.h"
#include "level/utility/UtilityModule.h"

namespace app {
namespace {

engine::Json Vector(const glm::vec3& v) {
    return engine::Json::array({v.x, v.y, v.z});
}

// Returns the first module in list order whose dynamic type matches. The pointer is borrowed from
// the play state and must not outlive it.
template <class TModule>
const TModule* FindModule(const game::GamePlayState* play) {
    if (play == nullptr) return nullptr;
    for (const auto& module : play->LevelModules()) {
        if (const auto* found = dynamic_cast<const TModule*>(module.get())) return found;
    }
    return nullptr;
}

// Cuts the name after its last "::": in "a::b::Walk" the separator is found at 4, so the text from
// 6 on, "Walk", remains. A name without a namespace is kept whole.
std::string StateName(const void* state, const std::type_info& type) {
    if (state == nullptr) return {};
    const std::string name = core::TypeName(type);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A template, so both models can be passed as long as they offer the members read here. `home` is
// a separate argument because the callers take it from the controller, not from the model.
template <class TModel>
engine::Json Member(const TModel& model, const level::UnitView& unit, const glm::vec3& home) {
    engine::Json member = engine::Json::object();
    member["id"] = model.ID;
    member["kind"] = std::string(config::EntityTypeName(model.Type));
    member["lvl"] = model.Lvl;
    member["bought"] = model.IsPurchased();
    member["maxed"] = model.IsMaxed();
    member["price"] = model.PricePurchase;
    member["priceUpdate"] = model.PriceUpdate;
    member["speed"] = model.Speed;
    member["area"] = model.Area;
    member["visible"] = unit.GetGameObject().ActiveInHierarchy();
    member["position"] = Vector(unit.Position());
    member["home"] = Vector(home);
    return member;
}

}  // namespace

void AddStaffZoneOwners(std::map<const level::ItemController*, std::string>& owners,
                        const game::GamePlayState* play) {
    if (const auto* entities = FindModule<level::EntityModule>(play)) {
        for (const auto& cleaner : entities->Cleaners()) {
            // The key is the zone's address, so a lookup needs the same controller object. Staff
            // without a buy zone are skipped, and an owner already stored for a zone is
            // overwritten.
            if (cleaner->ItemBuyUpdate()) owners[cleaner->ItemBuyUpdate().get()] = cleaner->Model()->ID;
        }
    }
    if (const auto* supply = FindModule<level::UtilityModule>(play)) {
        for (const auto& loader : supply->Staff()) {
            if (loader->ItemBuyUpdate()) owners[loader->ItemBuyUpdate().get()] = loader->Model()->ID;
        }
    }
}

void AddStaffSnapshot(engine::Json& state, const game::GamePlayState* play) {
    engine::Json staff = engine::Json::array();
    if (const auto* entities = FindModule<level::EntityModule>(play)) {
        for (const auto& cleaner : entities->Cleaners()) {
            engine::Json member = Member(*cleaner->Model(), cleaner->UnitView(), cleaner->InitialPosition());
            const auto current = cleaner->Current();
            // The null test comes first because typeid on a dereferenced null pointer has no
            // object to inspect. Without a state the field is an empty string, not null.
            member["state"] = current ? StateName(current.get(), typeid(*current)) : std::string();
            // Written for cleaners as a constant null, so that their records have the same key as
            // the loaders'.
            member["carrying"] = nullptr;
            if (const level::ItemController* zone = cleaner->ClaimedItem()) {
                member["claimed"] = {{"type", std::string(level::ItemTypeName(zone->Type()))},
                                     {"area", zone->Area},
                                     {"position", Vector(zone->Transform().Position())}};
            } else {
                member["claimed"] = nullptr;
            }
            staff.push_back(std::move(member));
        }
    }
    // Keeps goods that are already listed and makes sure the key exists even when no loader
    // carries anything.
    if (!state.contains("goods")) state["goods"] = engine::Json::array();
    if (const auto* supply = FindModule<level::UtilityModule>(play)) {
        for (const auto& loader : supply->Staff()) {
            engine::Json member = Member(*loader->Model(), loader->UnitView(), loader->InitialPosition());
            const auto current = loader->Current();
            member["state"] = current ? StateName(current.get(), typeid(*current)) : std::string();
            member["inventories"] = loader->Inventories;
            const level::InventoryController* good = supply->CarriedBy(loader.get());
            // Both branches are wrapped as Json because the conditional needs one common type; the
            // default-constructed one is null.
            member["carrying"] = good != nullptr
                                     ? engine::Json(std::string(config::InventoryTypeName(good->Type())))
                                     : engine::Json();
            if (const level::ItemToiletController* cabin = supply->ClaimedBy(loader.get())) {
                member["claimed"] = {{"type", std::string(level::ItemTypeName(cabin->Type()))},
                                     {"area", cabin->Area},
                                     {"cabin", cabin->ID},
                                     {"position", Vector(cabin->Transform().Position())}};
            } else {
                member["claimed"] = nullptr;
            }
            staff.push_back(std::move(member));
        }
        // "by" holds the fixed word "loader", not an id. It tells these entries from the
        // cabin-bound ones of AddSupplySnapshot, which have no "by".
        for (const auto& [good, cabin] : supply->StaffInventoryItemMap()) {
            state["goods"].push_back({{"type", std::string(config::InventoryTypeName(good->Type()))},
                                      {"to", "cabin"},
                                      {"cabin", cabin->ID},
                                      {"by", "loader"},
                                      {"position", Vector(good->View().Position())}});
        }
    }
    state["staff"] = std::move(staff);
}

}  // namespace app
