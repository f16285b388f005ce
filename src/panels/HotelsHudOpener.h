#pragma once

#include <memory>

#include "world/Module.h"

namespace level {
class GameManager;
}

namespace ui {

class HudManager;

// Opens the hotels panel when the player steps into the bought elevator. The player's state raises
// the event; the panel side answers it, so the places never reach up into the panels.
class HotelsHudOpener : public game::Module {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;

private:
    void OnHotelsHudOpen();

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<HudManager> _hudManager;
};

}  // namespace ui
