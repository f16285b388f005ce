/*
 * Puts the device identifier, the loading bar's fill and the icon on the splash screen, passing
 * over any image or text the scene does not provide.
 */
#include "panels/SplashScreenHudView.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/ui/Image.h"

namespace ui {

void SplashScreenHudView::OnHudEnabled() {
    SetLabel(_deviceIDText, GetEngine().GetPlatform().device.UniqueIdentifier());
}

void SplashScreenHudView::SetFill(float fill) {
    // A share outside the range is held at the nearer end, so 1.2 shows a full bar.
    if (_fillBarImage != nullptr) _fillBarImage->FillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void SplashScreenHudView::SetIcon(const std::string& sprite) {
    if (_icon != nullptr) _icon->Sprite = sprite;
}

// Only labels that are present are listed, so the result may be empty.
std::vector<IHudTexts::NamedText> SplashScreenHudView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_appVersionText != nullptr) texts.emplace_back("_appVersionText", _appVersionText);
    if (_deviceIDText != nullptr) texts.emplace_back("_deviceIDText", _deviceIDText);
    return texts;
}

}  // namespace ui
