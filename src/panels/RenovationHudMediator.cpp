/*
 * Presents the terms of a hotel's renovation and, on confirmation, records the request and starts
 * the trip to that hotel. Show fills the texts from the config and the stored stars and saves
 * nothing. OnConfirmButtonClick closes the panel, asks CanRenovate, then writes the pending
 * renovation and the chosen hotel before it calls LoadSavedHotel.
 */
#include "panels/RenovationHudMediator.h"

#include <cmath>
#include <cstdio>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/HotelRenovation.h"
#include "core/Log.h"
#include "engine/Platform.h"
#include "engine/text/LocalText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/HudManager.h"
#include "level/world/GameManager.h"
#include "panels/HotelsHudMediator.h"
#include "world/IHotelTravel.h"

namespace ui {
namespace {

// Drops the decimal when the factor is within 0.01 of a whole number: 2.0 gives "2" and 1.5 gives
// "1.5". Just outside that range, 1.96 gives "2.0".
std::string FactorText(float factor) {
    char text[16];
    std::snprintf(text, sizeof text, std::fabs(factor - std::round(factor)) < 0.01f ? "%.0f" : "%.1f",
                  factor);
    return text;
}

}  // namespace

void RenovationHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&RenovationHudMediator::_config);
    fields.Private(&RenovationHudMediator::_platform);
    fields.Private(&RenovationHudMediator::_gameManager);
    fields.Private(&RenovationHudMediator::_hotelTravel);
    fields.Private(&RenovationHudMediator::_hudManager);
    Mediator<RenovationHudView>::DeclareInjectedFields(fields);
}

// Stops at maxStars, so asking for more just gives a full row: 6 of 5 draws five bright stars.
std::string RenovationHudMediator::StarsText(int stars, int maxStars) {
    std::string text;
    // The stars still to earn are the same glyph, faded.
    for (int i = 0; i < maxStars; ++i) text += i < stars ? "\u2605" : "<color=#FFFFFF40>\u2605</color>";
    return text;
}

std::string RenovationHudMediator::EarnedStarsText(int stars) {
    std::string text;
    for (int i = 0; i < stars; ++i) text += "\u2605";
    return text;
}

void RenovationHudMediator::Show() {
    RenovationHudView& view = *View();
    const auto found = _config->HotelConfigMap.find(_hotel);
    // A hotel missing from the config still gets a title, through a general key.
    const std::string label = found != _config->HotelConfigMap.end() ? found->second.Label : "splash.title";
    const int stars = config::LoadHotelStars(_platform->prefs, _hotel, _config->MaxHotelStars);
    if (view._titleText != nullptr)
        view._titleText->SetKey("renovate.hotel", {engine::LocalText::KeyArgument(label)});
    // One more than is stored, to show the result of confirming: with 1 star of 5, two are drawn
    // bright and three faded.
    SetLabel(view._starsText, StarsText(stars + 1, _config->MaxHotelStars));
    if (view._gainText != nullptr)
        view._gainText->SetKey("renovate.gain", {FactorText(_config->RenovationPriceFactor),
                                                 FactorText(_config->RenovationEarningFactor)});
    if (view._keptText != nullptr) view._keptText->SetKey(kKept);
    if (view._resetText != nullptr) view._resetText->SetKey(kReset);
    if (view.ConfirmButton() != nullptr)
        _subscriptions.Add(view.ConfirmButton()->ON_CLICK, this,
                           &RenovationHudMediator::OnConfirmButtonClick);
    if (view.CancelButton() != nullptr)
        _subscriptions.Add(view.CancelButton()->ON_CLICK, this, &RenovationHudMediator::OnCancelButtonClick);
}

void RenovationHudMediator::OnConfirmButtonClick() {
    // Keep what is needed once the panels and the visit are gone.
    const std::shared_ptr<engine::Platform> platform = _platform;
    const std::shared_ptr<game::IHotelTravel> travel = _hotelTravel;
    const std::shared_ptr<level::GameManager> manager = _gameManager;
    const std::shared_ptr<HudManager> hudManager = _hudManager;
    const int hotel = _hotel;
    InternalHide();
    // Checked before anything is written, so a refusal leaves the panel closed and the saved state
    // as it was.
    if (!config::CanRenovate(platform->prefs, hotel, _config->MaxHotelStars)) {
        core::Log::Error("Renovation. Hotel " + std::to_string(hotel) + " is not finished or has every star");
        return;
    }
    hudManager->HideAdditional<HotelsHudMediator>();
    // Asked for, the hotel chosen and the trip begun in this one frame: one commit. The loading
    // state renovates once this visit has ended.
    config::SavePendingRenovation(platform->prefs, hotel);
    // Set and saved before the trip, since LoadSavedHotel is given no hotel and goes by the saved
    // one.
    manager->Model->Hotel = hotel;
    manager->Model->Save();
    travel->LoadSavedHotel();
}

void RenovationHudMediator::OnCancelButtonClick() {
    InternalHide();
}

}  // namespace ui
