#include "panels/SplashScreenHudMediator.h"

#include <string>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "core/Timer.h"
#include "engine/Device.h"
#include "engine/Platform.h"

namespace ui {

void SplashScreenHudMediator::DeclareInjectedFields(core::InjectedFields& fields) {
    fields.Private(&SplashScreenHudMediator::_config);
    fields.Private(&SplashScreenHudMediator::_timer);
    fields.Private(&SplashScreenHudMediator::_platform);
    Mediator<SplashScreenHudView>::DeclareInjectedFields(fields);
}

void SplashScreenHudMediator::Show() {
    SplashScreenHudView& view = *View();
    view.SetAppVersion(std::string(kVersionPrefix) + std::string(_platform->device.AppVersion()));
    _duration = _config->SplashScreenDuration;
    ShowSavedHotelIcon();
    view.SetFill(Fill());
    _subscriptions.Add(_timer->TICK(), this, &SplashScreenHudMediator::OnTick);
}

void SplashScreenHudMediator::ShowSavedHotelIcon() {
    // Read afresh: the splash shows before the loading state settles which hotel it opens.
    const std::shared_ptr<config::GameModel> model = config::GameModel::Load(_platform->prefs, *_config);
    for (const config::HotelConfig& hotel : _config->Hotels()) {
        if (hotel.SceneIndex == model->Hotel) {
            View()->SetIcon(hotel.Icon);
            return;
        }
    }
}

float SplashScreenHudMediator::Fill() const {
    // No time to wait is a bar that is already full.
    return _duration > 0.0f ? _elapsed / _duration : 1.0f;
}

void SplashScreenHudMediator::OnTick() {
    // The bar shows the time before this frame's step, so it starts empty.
    if (SplashScreenHudView* view = View()) view->SetFill(Fill());
    _elapsed += _timer->DeltaTime();
    if (_duration <= _elapsed) InternalHide();
}

}  // namespace ui
