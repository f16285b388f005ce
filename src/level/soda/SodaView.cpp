/*
 * Hands out the machine's config and can slot, and throws std::logic_error with the object's scene
 * path when one is not set, so a badly set up machine can be found by name.
 */
#include "level/soda/SodaView.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "level/item/ItemToiletCabineView.h"

namespace level {

const config::SodaConfig& SodaView::Config() const {
    if (_config == nullptr)
        throw std::logic_error("soda machine \"" + GetGameObject().Path() + "\" has no _config");
    return *_config;
}

ItemToiletCabineView& SodaView::Slot() const {
    if (_slot == nullptr)
        throw std::logic_error("soda machine \"" + GetGameObject().Path() + "\" has no _slot");
    return *_slot;
}

}  // namespace level
