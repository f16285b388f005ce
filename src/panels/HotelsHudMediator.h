#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalText.h"
#include "hud/Mediator.h"
#include "panels/HotelsHudView.h"

namespace config {
class GameConfig;
class GameModel;
}  // namespace config
namespace game {
class IHotelTravel;
}
namespace level {
class GameManager;
}

namespace ui {

class HotelSlotView;
class HudManager;

// Lists the hotels of the configuration, in its order, and takes the player to another one: the
// choice is saved as the current hotel and the hotel-loading state starts.
class HotelsHudMediator : public Mediator<HotelsHudView> {
public:
    // Shows the panel unless it is open already (the elevator and the hotels button both open it).
    static void Open(HudManager& hudManager);

    // Why a hotel is not open for travel yet, or empty when it is: the first hotel always is, any
    // other once the elevator of the hotel before it has been bought.
    static engine::LocalText LockReason(const config::GameConfig& config, const config::GameModel& model,
                                        int hotelSceneIndex);

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    void InsantiateSlots();
    void OnSlotClick(int hotelSceneIndex);
    void OnCloseButtonClick();
    // Asks whether to renovate a finished hotel (the confirmation dialog).
    void OnRenovateClick(int hotelSceneIndex);

    const std::vector<HotelSlotView*>& Slots() const { return _slots; }

protected:
    void Show() override;
    void Hide() override;

private:
    int SceneCount() const;

    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::IHotelTravel> _hotelTravel;
    std::shared_ptr<HudManager> _hudManager;
    std::vector<HotelSlotView*> _slots;
    engine::Button* _subscribedClose = nullptr;
};

}  // namespace ui
