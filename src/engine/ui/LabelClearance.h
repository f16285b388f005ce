#pragma once

#include "engine/scene/Component.h"

namespace engine {

// World labels keep out of the screen area of this object (the player's figure): a column
// Height metres tall and twice Radius wide, standing on the object's position. A label that would
// cover it is moved up over it, or faded where moving would take it too far (PlaceWorldLabels).
class LabelClearance : public Component {
public:
    float Height = 2.0f;  // metres
    float Radius = 0.45f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
