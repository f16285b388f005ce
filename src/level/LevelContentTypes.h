#pragma once

namespace engine {
class AssetStore;
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace level {

class EntityWithHudView;
class PlaceView;
class PlaceWithCashPileView;
class UnitStaffView;
class UnitView;

// Scene components of the places and characters; one function per group, defined beside them.
void RegisterEntityContentTypes(engine::ComponentRegistry& components);  // places, zones, walls, labels
void RegisterReceptionContentTypes(
    engine::ComponentRegistry& components);                               // reception, routes, guests, pools
void RegisterToiletContentTypes(engine::ComponentRegistry& components);   // toilets and their module
void RegisterCleanerContentTypes(engine::ComponentRegistry& components);  // cleaners
void RegisterLoaderContentTypes(engine::ComponentRegistry& components);   // loaders

// The fields every view of a kind has, for the readers of the views derived from it.
void ReadEntityWithHudView(EntityWithHudView& view, engine::FieldReader& reader);
void ReadPlaceView(PlaceView& view, engine::FieldReader& reader);
void ReadPlaceWithCashPileView(PlaceWithCashPileView& view, engine::FieldReader& reader);
void ReadUnitView(UnitView& view, engine::FieldReader& reader);
void ReadUnitStaffView(UnitStaffView& view, engine::FieldReader& reader);

}  // namespace level
