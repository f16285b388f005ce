#pragma once

namespace engine {
class ComponentRegistry;
class FieldReader;
}  // namespace engine

namespace level {

class UnitStaffView;

// The figures: guests, receptionists and staff, and the random look of a guest.
void RegisterUnitContentTypes(engine::ComponentRegistry& components);

// The fields every staff figure has, for the readers of the views derived from it.
void ReadUnitStaffView(UnitStaffView& view, engine::FieldReader& reader);

}  // namespace level
