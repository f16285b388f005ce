#pragma once

#include "engine/Json.h"

namespace ui {

class HudManager;

// The panels on screen, for the driver's state: one entry per open view (a view that two
// mediators drive is listed once), additional panels in the order they were shown, then the single
// panel. Each is {"view": class name, "texts": {field: label text}}.
engine::Json PanelsSnapshot(const HudManager& hudManager);

}  // namespace ui
