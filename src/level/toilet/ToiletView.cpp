/*
 * Gives the toilet's config, or throws std::logic_error with the object's scene path when none is
 * set.
 */
#include "level/toilet/ToiletView.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace level {

const config::ToiletConfig& ToiletView::Config() const {
    if (_config == nullptr)
        throw std::logic_error("toilet \"" + GetGameObject().Path() + "\" has no _config");
    return *_config;
}

}  // namespace level
