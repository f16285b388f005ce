/*
 * Gives access to the cleaner's config and figure, which content must supply, and plays the
 * figure's optional particles.
 */
#include "level/cleaner/CleanerView.h"

#include <stdexcept>
#include <string>

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

namespace level {
namespace {

// Turns a missing content reference into an exception naming the object's path and the field,
// instead of a null dereference later.
template <class T>
T& Required(T* field, const engine::Component& owner, const char* name) {
    if (field == nullptr)
        throw std::logic_error("cleaner \"" + owner.GetGameObject().Path() + "\" has no " + name);
    return *field;
}

}  // namespace

void CleanerUnitView::PlayUnitParticles() {
    if (_particles != nullptr) _particles->Play();
}

const config::CleanerConfig& CleanerView::Config() const {
    return Required(_config.get(), *this, "_config");
}

CleanerUnitView& CleanerView::UnitView() const {
    return Required(_unitView, *this, "_unitView");
}

}  // namespace level
