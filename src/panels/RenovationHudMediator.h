#pragma once

#include <memory>
#include <string>

#include "hud/Mediator.h"
#include "panels/RenovationHudView.h"

namespace config {
class GameConfig;
}
namespace engine {
struct Platform;
}
namespace game {
class IHotelTravel;
}
namespace level {
class GameManager;
}

namespace ui {

class HudManager;

// The confirmation of a renovation. Confirmed, the renovation is asked for and the renovated hotel
// is entered (the loading state does the renovation, in the same commit); cancelled, nothing changes.
class RenovationHudMediator : public Mediator<RenovationHudView> {
public:
    static constexpr const char* kKept = "renovate.kept";  // keys of the string tables
    static constexpr const char* kReset = "renovate.reset";

    explicit RenovationHudMediator(int hotel) : _hotel(hotel) {}

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    int Hotel() const { return _hotel; }
    void OnConfirmButtonClick();
    void OnCancelButtonClick();

    // Two bright stars and three faded ones for 2 of 5 (rich text).
    static std::string StarsText(int stars, int maxStars);
    // One star per renovation done; empty for none.
    static std::string EarnedStarsText(int stars);

protected:
    void Show() override;

private:
    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<engine::Platform> _platform;
    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::IHotelTravel> _hotelTravel;
    std::shared_ptr<HudManager> _hudManager;
    int _hotel;
};

}  // namespace ui
