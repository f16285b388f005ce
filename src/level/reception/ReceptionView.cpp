/*
 * Gives access to the reception's scene references and turns a missing one into an exception that
 * names the object's path and the field.
 */
#include "level/reception/ReceptionView.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

namespace level {

namespace {
template <class T>
T& Required(const ReceptionView& view, T* field, const char* name) {
    if (field == nullptr) {
        throw std::logic_error("ReceptionView \"" + view.GetGameObject().Path() + "\" has no " + name);
    }
    return *field;
}
}  // namespace

RouteView& ReceptionView::Line() const {
    return Required(*this, _line, "_line");
}

// The reference is valid only while _config still holds the object.
const config::ReceptionConfig& ReceptionView::Config() const {
    return Required(*this, _config.get(), "_config");
}

}  // namespace level
