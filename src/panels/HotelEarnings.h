#pragma once

#include <memory>
#include <vector>

#include "config/OfflineEarnings.h"

namespace game {
class Module;
}
namespace level {
class GameManager;
}

namespace ui {

// What the played hotel owns that can earn, read from its places and the staff its modules built.
config::HotelEarners HotelEarnersOf(const level::GameManager& manager,
                                    const std::vector<std::shared_ptr<game::Module>>& modules);

}  // namespace ui
