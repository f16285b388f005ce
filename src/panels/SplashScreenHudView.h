#pragma once

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

// The cover shown while a hotel loads: the hotel's icon, a filling bar, the app version and the
// device identifier.
class SplashScreenHudView : public BaseHud, public IHudTexts {
public:
    void SetFill(float fill);
    void SetIcon(const std::string& sprite);
    void SetAppVersion(std::string text) { SetLabel(_appVersionText, std::move(text)); }

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Image* _icon = nullptr;
    engine::Image* _fillBarImage = nullptr;
    engine::Text* _appVersionText = nullptr;
    engine::Text* _deviceIDText = nullptr;

protected:
    void OnHudEnabled() override;
    void OnHudDisabled() override {}
};

}  // namespace ui
