#pragma once

#include <memory>

#include "hud/Mediator.h"
#include "panels/SplashScreenHudView.h"

namespace config {
class GameConfig;
}
namespace core {
class Timer;
}
namespace engine {
struct Platform;
}

namespace ui {

// Covers the screen while a hotel loads and hides itself once the configured time has passed.
class SplashScreenHudMediator : public Mediator<SplashScreenHudView> {
public:
    static constexpr std::string_view kVersionPrefix = "v";

    void DeclareInjectedFields(core::InjectedFields& fields) override;

    float Elapsed() const { return _elapsed; }
    float Duration() const { return _duration; }

protected:
    void Show() override;

private:
    void OnTick();
    void ShowSavedHotelIcon();
    float Fill() const;  // 0…1, the share of the duration that has passed

    std::shared_ptr<config::GameConfig> _config;
    std::shared_ptr<core::Timer> _timer;
    std::shared_ptr<engine::Platform> _platform;
    float _duration = 0.0f;  // seconds
    float _elapsed = 0.0f;   // seconds since this mediator was shown
};

}  // namespace ui
