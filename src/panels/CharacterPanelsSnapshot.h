#pragma once

#include "engine/Json.h"

namespace ui {

class IHud;

// What tools and tests read of the characters, settings and developer panels beyond their texts:
// the character slots with their attributes, the switch, the sliders and which buttons show.
// Other views add nothing.
void AddCharacterPanelsDetails(const IHud& view, engine::Json& panel);

}  // namespace ui
