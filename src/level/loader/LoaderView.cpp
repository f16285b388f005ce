/*
 * Gives access to the loader's configuration and figure, failing with a clear error when content
 * left one unset.
 */
#include "level/loader/LoaderView.h"

#include <stdexcept>
#include <string>

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

namespace level {
namespace {

// The message carries the object's path and the field name, so a broken scene can be traced;
// particles, by contrast, are optional.
template <class T>
T& Required(T* field, const engine::Component& owner, const char* name) {
    if (field == nullptr)
        throw std::logic_error("loader \"" + owner.GetGameObject().Path() + "\" has no " + name);
    return *field;
}

}  // namespace

void LoaderUnitView::PlayUnitParticles() {
    if (_particles != nullptr) _particles->Play();
}

const config::LoaderConfig& LoaderView::Config() const {
    return Required(_config.get(), *this, "_config");
}

LoaderUnitView& LoaderView::UnitView() const {
    return Required(_unitView, *this, "_unitView");
}

}  // namespace level
