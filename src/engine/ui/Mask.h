#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips every element below it to its own rectangle on the screen: what lies outside is neither
// drawn nor hit. Its own graphic is drawn only with ShowMaskGraphic.
class Mask : public Component {
public:
    bool ShowMaskGraphic = true;
};

}  // namespace engine
