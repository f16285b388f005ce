#pragma once

#include <memory>

#include "world/Module.h"

namespace level {
class GameManager;
class RoomController;
}  // namespace level

namespace ui {

class HudManager;

// Opens the room upgrade panel when a room's upgrade has been paid for. The room raises the event;
// the panel side answers it, so the places never reach up into the panels.
class RoomUpgradeHudOpener : public game::Module {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

private:
    void OnRoomUpgraded(level::RoomController* room);

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<HudManager> _hudManager;
};

}  // namespace ui
