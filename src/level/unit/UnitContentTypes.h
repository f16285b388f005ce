#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace level {

class UnitStaffView;
class UnitView;

// The figures: guests, receptionists and staff, and the random look of a guest.
void RegisterUnitContentTypes(engine::ComponentRegistry& components);

// The fields every figure and every staff figure has, for the readers of the views derived from them.
void ReadUnitView(UnitView& view, engine::FieldReader& reader);
void ReadUnitStaffView(UnitStaffView& view, engine::FieldReader& reader);

}  // namespace level
