#pragma once

#include "engine/Json.h"

namespace engine {
class PrefsStore;
}

namespace ui {

class ComebackModule;

// The driver's view of coming back: under "offline" the earnings owed and the hotel's rates, under
// "daily" the calendar's day, whether it is claimed, its rewards and the bar's badge.
void AddComebackSnapshot(engine::Json& state, engine::PrefsStore& store, const ComebackModule* module);

}  // namespace ui
