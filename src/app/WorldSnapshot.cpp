/*
 * Writes the state of a running level into a JSON object, reading the game without driving it.
 * Places come first, and while they are listed the code notes which zone belongs to which place.
 * Staff owners are handled next, and only then are the zones written, since each one looks up its
 * owner. Guests, sprites, cash, notices and the guide come from modules of the play state, found
 * by their type; without a play state these fields are still written, with empty, zero, false or
 * null values.
 */
#include "app/WorldSnapshot.h"

#include <map>
#include <string>
#include <typeinfo>

#include "app/StaffSnapshot.h"
#include "app/SupplySnapshot.h"
#include "config/EntityType.h"
#include "config/GameModel.h"
#include "config/InventoryType.h"
#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localization.h"
#include "flow/GamePlayState.h"
#include "level/area/AreaController.h"
#include "level/area/AreaModel.h"
#include "level/area/AreaView.h"
#include "level/cash/CashModule.h"
#include "level/elevator/ElevatorController.h"
#include "level/elevator/ElevatorModel.h"
#include "level/elevator/ElevatorView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/Place.h"
#include "level/item/ItemController.h"
#include "level/item/ItemReceptionController.h"
#include "level/item/ItemRoomController.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemType.h"
#include "level/reception/LineController.h"
#include "level/reception/ReceptionController.h"
#include "level/reception/ReceptionModel.h"
#include "level/reception/ReceptionModule.h"
#include "level/reception/ReceptionView.h"
#include "level/room/RoomController.h"
#include "level/room/RoomModel.h"
#include "level/room/RoomView.h"
#include "level/soda/SodaController.h"
#include "level/soda/SodaModel.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletModel.h"
#include "level/toilet/ToiletView.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitView.h"
#include "level/world/GameManager.h"
#include "panels/ComebackModule.h"
#include "panels/ComebackSnapshot.h"
#include "panels/guide/GuideModule.h"
#include "panels/sprites/UINotificationModule.h"
#include "panels/sprites/UINotificationView.h"
#include "panels/sprites/UISpritesModule.h"
#include "panels/sprites/UISpritesModuleView.h"

namespace app {
namespace {

engine::Json Vector(const glm::vec3& v) {
    return engine::Json::array({v.x, v.y, v.z});
}

// "level::RoomUsedState" → "RoomUsedState"; none → null.
template <class T>
engine::Json StateName(const std::shared_ptr<T>& state) {
    // Dereferencing a null pointer inside typeid would throw, so an absent state leaves here as
    // null. For a polymorphic T, typeid of the object names its actual class and not T.
    if (state == nullptr) return nullptr;
    const std::string name = core::TypeName(typeid(*state));
    // The last separator counts, so nested namespaces go too: in "a::b::C" it is found at 4, and
    // the text from 6 on is "C". A name without a separator is kept whole.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

engine::Json Label(const level::EntityWithHudView& view) {
    const level::EntityHudView& label = view.HudView();
    return {{"shown", label.IsDrawn()}, {"info", label.Info()}, {"price", label.Price()}};
}

// Builds the fields shared by every kind of place; AddKindFields then adds to the same object. The
// caller passes the state ready-made as JSON, because the model does not hold it.
engine::Json Place(const level::EntityModel& model, engine::Json state, const glm::vec3& position) {
    engine::Json place = engine::Json::object();
    place["id"] = model.ID;
    place["type"] = std::string(config::EntityTypeName(model.Type));
    place["state"] = std::move(state);
    place["lvl"] = model.Lvl;
    place["bought"] = model.IsPurchased();
    place["locked"] = model.IsLocked();
    place["maxed"] = model.IsMaxed();
    place["price"] = model.PricePurchase;
    place["priceUpdate"] = model.PriceUpdate;
    place["cash"] = model.Cash;
    place["area"] = model.Area;
    place["position"] = Vector(position);
    // Progress points its purchase and each upgrade grant.
    place["purchaseProgress"] = model.PurchaseProgressReward;
    place["upgradeProgress"] = model.UpdateProgressReward;
    return place;
}

// What a kind of place reports beyond what every place does.
void AddKindFields(engine::Json& entry, const level::Place& place) {
    const config::EntityType type = place.PlaceModel()->Type;
    // The model's Type picks the controller class to cast to. These are reference casts, so a Type
    // that does not match its controller throws std::bad_cast instead of giving a null. The switch
    // has no default, which lets a compiler with that warning enabled point out a new EntityType
    // not handled here.
    switch (type) {
        case config::EntityType::Area: {
            entry["area"] = dynamic_cast<const level::AreaController&>(place).Config().Number;
            return;
        }
        case config::EntityType::Room: {
            entry["available"] = dynamic_cast<const level::RoomController&>(place).IsAvailable;
            return;
        }
        case config::EntityType::WC: {
            const auto& toilet = dynamic_cast<const level::ToiletController&>(place);
            engine::Json cabins = engine::Json::array();
            // "free" comes from the toilet's own map while "outOfPaper" comes from the cabin, so
            // the two are independent: a cabin can be free and still out of paper.
            for (const auto& [cabin, free] : toilet.CabinesMap()) {
                cabins.push_back({{"id", cabin->ID},
                                  {"free", free},
                                  {"visits", cabin->VisitsCount},
                                  {"outOfPaper", !cabin->IsAvailable()},
                                  {"position", Vector(cabin->Transform().Position())}});
            }
            entry["cabins"] = std::move(cabins);
            engine::Json line = engine::Json::array();
            // A point in the line stays listed when nobody stands there; its guest pointer is then
            // null and "taken" is false.
            for (const auto& [point, guest] : toilet.Line().PlaceUnitMap())
                line.push_back({{"position", Vector(point->Position())}, {"taken", guest != nullptr}});
            entry["line"] = std::move(line);
            return;
        }
        case config::EntityType::Elevator: {
            const auto& elevator = dynamic_cast<const level::ElevatorController&>(place);
            entry["nextHotel"] = elevator.Model()->NextHotel;
            entry["targetLvl"] = elevator.Model()->TargetPurchaseValue;
            entry["doorsOpen"] = elevator.View().DoorsOpen();
            return;
        }
        case config::EntityType::Soda: {
            const auto& machine = dynamic_cast<const level::SodaController&>(place);
            entry["cans"] = machine.CansLeft();
            entry["capacity"] = machine.Model()->Capacity;
            entry["drinkPrice"] = machine.Model()->DrinkPrice;
            entry["busy"] = machine.IsBusy();
            entry["reserved"] = machine.Reserved();
            entry["slot"] = Vector(machine.Slot()->Transform().Position());
            return;
        }
        // These kinds add nothing to the shared fields. They are spelled out so that the switch
        // names them on purpose.
        case config::EntityType::Reception:
        case config::EntityType::None:
        case config::EntityType::Cleaner:
        case config::EntityType::Utility:
        case config::EntityType::Loader:
            return;
    }
}

// Returns the first module that is a TModule or derives from it, or null when there is none or no
// play state. The module still belongs to the play state, so the pointer must not be kept beyond
// it.
template <class TModule>
const TModule* FindModule(const game::GamePlayState* play) {
    if (play == nullptr) return nullptr;
    for (const auto& module : play->LevelModules()) {
        if (const auto* found = dynamic_cast<const TModule*>(module.get())) return found;
    }
    return nullptr;
}

// The first-minutes guide: whether it runs, what it asks for and where its arrow lies.
engine::Json GuideJson(const ui::GuideModule* guide) {
    // Every key is written even without a guide, so a reader can rely on the keys and test the
    // values for null or false.
    engine::Json json = engine::Json::object();
    json["active"] = guide != nullptr && guide->Active();
    // The two branches meet in one optional type, so the result is a temporary, and binding it to
    // a const reference keeps it alive to the end of the function. A missing guide gives an empty
    // target.
    const auto& target = guide != nullptr ? guide->Target() : std::nullopt;
    json["step"] =
        target ? engine::Json(std::string(ui::GuideStepName(target->step))) : engine::Json(nullptr);
    // A target exists only when the guide does, so the guide needs no null check of its own here.
    // The hint is looked up through the localization, so the snapshot carries the text and not its
    // key.
    json["hint"] = target ? engine::Json(guide->View().GetEngine().GetLocalization().Text(target->hint))
                          : engine::Json(nullptr);
    json["owner"] = target ? engine::Json(target->owner) : engine::Json(nullptr);
    json["target"] = target ? Vector(target->position) : engine::Json(nullptr);
    const bool arrow = guide != nullptr && guide->View().ArrowShown();
    // The arrow's position is read only while the arrow is shown; otherwise the field is null.
    json["arrow"] = arrow ? Vector(guide->View()._arrow->Position()) : engine::Json(nullptr);
    json["hintShown"] = guide != nullptr && guide->View().HintShown();
    return json;
}

}  // namespace

void AddWorldSnapshot(engine::Json& state, const level::GameManager& manager,
                      const game::GamePlayState* play) {
    engine::Json places = engine::Json::array();
    // Maps each zone, by its address, to the ID of its owner. It has to be complete before the
    // zones are written below.
    std::map<const level::ItemController*, std::string> owners;

    for (const level::Place* place : manager.Places()) {
        const std::shared_ptr<level::EntityModel> model = place->PlaceModel();
        // Place here is the helper function above, not the level::Place type.
        engine::Json entry =
            Place(*model, StateName(place->PlaceState()), place->PlaceTransform().Position());
        AddKindFields(entry, *place);
        entry["label"] = Label(place->PlaceView());
        places.push_back(std::move(entry));
        // Should two places list the same zone, the later one in the manager's order becomes its
        // owner.
        for (const level::ItemController* zone : place->Zones()) owners[zone] = model->ID;
    }
    state["places"] = std::move(places);
    // Has to run before the zone loop, which reads the owners.
    AddStaffZoneOwners(owners, play);

    engine::Json zones = engine::Json::array();
    for (const auto& zone : manager.Items()) {
        engine::Json entry = engine::Json::object();
        entry["type"] = std::string(level::ItemTypeName(zone->Type()));
        const auto owner = owners.find(zone.get());
        // A zone that nobody claimed is still reported, with a null owner.
        entry["owner"] = owner == owners.end() ? engine::Json(nullptr) : engine::Json(owner->second);
        entry["area"] = zone->Area;
        entry["position"] = Vector(zone->Transform().Position());
        entry["radius"] = zone->Radius();
        entry["duration"] = zone->Model()->Duration;
        // A cabin or a soda machine's slot: the goods it takes.
        if (const auto* drop = dynamic_cast<const level::ItemToiletController*>(zone.get()))
            entry["takes"] = std::string(config::InventoryTypeName(drop->View().TargetInventory()));
        zones.push_back(std::move(entry));
    }
    state["zones"] = std::move(zones);

    engine::Json guests = engine::Json::array();
    if (const auto* reception = FindModule<level::ReceptionModule>(play)) {
        for (const auto& guest : reception->Customers()) {
            engine::Json entry = engine::Json::object();
            entry["state"] = StateName(guest->CurrentState());
            entry["position"] = Vector(guest->View().Position());
            entry["area"] = guest->Area;
            guests.push_back(std::move(entry));
        }
    }
    // The count is taken before the array is moved away on the next statement; afterwards it would
    // no longer hold the guests.
    state["guestCount"] = guests.size();
    state["guests"] = std::move(guests);

    // Progress sprites still flying, and the level notices on screen.
    int sprites = 0;
    if (const auto* module = FindModule<ui::UISpritesModule>(play)) {
        const ui::UISpritesModuleView& view = module->View();
        // Counts what has yet to arrive: with a Count of 10 and 4 Displayed, 6 are still flying.
        // When nothing flies the result is 0, whatever the two numbers say.
        sprites = view.IsFlying() ? view.Count() - view.Displayed() : 0;
    }
    state["sprites"] = sprites;
    // Cash packs flying to the player or a purchase; a number that only grows is a leak.
    const auto* cash = FindModule<level::CashModule>(play);
    // Zero also stands for a level without a cash module.
    state["cashPacks"] = cash != nullptr ? cash->TempCashes().size() : 0;
    engine::Json notifications = engine::Json::array();
    if (const auto* module = FindModule<ui::UINotificationModule>(play)) {
        for (const ui::UINotificationView* notice : module->Notifications())
            notifications.push_back(notice->Message());
    }
    state["notifications"] = std::move(notifications);
    state["guide"] = GuideJson(FindModule<ui::GuideModule>(play));
    // The remaining parts are written by their own helpers straight into the same state object. A
    // missing comeback module reaches its helper as null.
    ui::AddComebackSnapshot(state, manager.Model->Store(), FindModule<ui::ComebackModule>(play));
    AddSupplySnapshot(state, manager, play);
    AddStaffSnapshot(state, play);
}

}  // namespace app
