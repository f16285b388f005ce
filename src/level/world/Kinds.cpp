// The kinds of place and staff, listed once.
//
// A new kind is a folder of its own plus these edits of existing files, each one short:
//  1. config/EntityType.h: its value and name (the name is part of its saved keys).
//  2. This file: its row in KindRow (its record type, content types and module) and its place in
//     kBuildOrder (tests/level/world/Kinds_test.cpp lists the kinds built and the order of their
//     modules). The record type (config/<Kind>Config.h: record, reader, checker and
//     <Kind>RecordType(), over config/ConfigRecordKit.h) is offered from the row to the reader,
//     the asset store and `hotel validate`.
//     The row also says whether the camera frames the kind with its area (framedWithItsArea).
//  3-5. The switches over EntityType the build then stops at: what the driver reports
//     (app/WorldSnapshot.cpp, AddKindFields), what the guide says (panels/guide/GuideTarget.cpp,
//     HintsFor, and a target of its own where the kind wants attention) and what `hotel validate`
//     checks (app/LevelRules.cpp, CheckKind).
//  6. tools/content/make_hotels.py: where it stands in each hotel, its records, and its module view
//     on every hotel's root object, with or without places of the kind (the module needs it).
// What needs no edit: the walk from a shelf to every zone that takes goods (DropInventory, by its
// _targetInventory) is checked for every kind (app/StaffRules.cpp); a sale at a place sounds
// through GameManager::FireSaleAtPlace (level/audio/GameSoundsModule); loaders carry whatever
// their target takes (level/utility/UtilityModule).
// Its folder, level/<kind>/, holds its model, view, controller and states (a place's over
// entity/PlaceStates.h and PlaceOf, staff over entity/StaffStates.h, StaffView and
// StaffControllerOf), its <Kind>ContentTypes.cpp, and the module that builds it, keeps its
// controllers for a visit and hands each place to GameManager::AddPlace. Its player-facing texts
// (label, guide hints, signs) are keys appended to all seven content/text/*.json.
// The soda machine, built on this, needs five of them (its EntityType value was reserved already):
// this file, WorldSnapshot.cpp, GuideTarget.cpp, LevelRules.cpp, make_hotels.py.
// What a kind brings beyond a place still reaches further, and is not listed above:
//  - guests who visit it: level/unit (UnitStates.h, UnitRoomStates.cpp: where a guest goes after
//    its room), a behaviour of their own;
//  - a new kind of goods: its picture (render/SpriteAtlas.cpp, the icon), the utility room's shelf
//    in make_hotels.py, and the test player (tests/support/HotelPlayer) fetching it;
//  - the pacing table of tests/scenarios/AllHotels_test.cpp and a moment in tools/gallery.

#include "level/world/Kinds.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "config/ConfigRecordKit.h"
#include "config/SodaConfig.h"
#include "core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "level/area/AreaContentTypes.h"
#include "level/cleaner/CleanerContentTypes.h"
#include "level/elevator/ElevatorContentTypes.h"
#include "level/entity/EntityModule.h"
#include "level/loader/LoaderContentTypes.h"
#include "level/reception/ReceptionContentTypes.h"
#include "level/reception/ReceptionModule.h"
#include "level/reception/ReceptionModuleView.h"
#include "level/room/RoomContentTypes.h"
#include "level/soda/SodaContentTypes.h"
#include "level/soda/SodaModule.h"
#include "level/toilet/ToiletContentTypes.h"
#include "level/toilet/ToiletModule.h"
#include "level/utility/UtilityContentTypes.h"
#include "level/utility/UtilityModule.h"
#include "level/utility/UtilityModuleView.h"

namespace level {
namespace {

using config::EntityType;

template <class TModule, class TView>
std::shared_ptr<game::Module> MakeModule(engine::GameObject& root) {
    TView* view = root.GetComponent<TView>();
    if (view == nullptr) {
        throw std::logic_error("object \"" + root.Path() + "\" has no " + core::TypeName(typeid(TView)));
    }
    return std::make_shared<TModule>(*view);
}

// A new EntityType value stops the build here until its row is written.
Kind KindRow(EntityType type) {
    switch (type) {
        case EntityType::Reception:
            return {type, config::ReceptionRecordType, RegisterReceptionContentTypes,
                    MakeModule<ReceptionModule, ReceptionModuleView>, true};
        // The entity module makes the areas, the rooms, the elevator and the cleaners, in that order.
        case EntityType::Area:
            return {type, config::AreaRecordType, RegisterAreaContentTypes,
                    MakeModule<EntityModule, EntityModuleView>};
        case EntityType::Room:
            return {type, config::RoomRecordType, RegisterRoomContentTypes, nullptr, true};
        case EntityType::Elevator:
            return {type, config::ElevatorRecordType, RegisterElevatorContentTypes, nullptr};
        case EntityType::Cleaner:
            return {type, config::CleanerRecordType, RegisterCleanerContentTypes, nullptr};
        case EntityType::WC:
            return {type, config::ToiletRecordType, RegisterToiletContentTypes,
                    MakeModule<ToiletModule, ToiletModuleView>, true};
        // The supply module makes the utility room and its loaders.
        case EntityType::Utility:
            return {type, config::UtilityRecordType, RegisterUtilityContentTypes,
                    MakeModule<UtilityModule, UtilityModuleView>, true};
        case EntityType::Loader:
            return {type, config::LoaderRecordType, RegisterLoaderContentTypes, nullptr};
        case EntityType::Soda:
            return {type, config::SodaRecordType, RegisterSodaContentTypes,
                    MakeModule<SodaModule, SodaModuleView>, true};
        case EntityType::None:
            return {type, nullptr, nullptr, nullptr};
    }
    return {};
}

constexpr EntityType kBuildOrder[] = {
    EntityType::Reception, EntityType::Area, EntityType::Room,    EntityType::Elevator, EntityType::Cleaner,
    EntityType::WC,        EntityType::Soda, EntityType::Utility, EntityType::Loader,
};

}  // namespace

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> rows;
        std::vector<config::ConfigRecordType> records;
        for (EntityType type : kBuildOrder) {
            rows.push_back(KindRow(type));
            if (rows.back().recordType != nullptr) records.push_back(rows.back().recordType());
        }
        config::OfferRecordTypes(records);
        return rows;
    }();
    return kinds;
}

const Kind* FindKind(EntityType type) {
    for (const Kind& kind : Kinds())
        if (kind.type == type) return &kind;
    return nullptr;
}

void OfferKindRecordTypes() {
    (void)Kinds();
}

}  // namespace level
