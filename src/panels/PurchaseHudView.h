#pragma once

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ui {

// A message over a dimmed screen while a store purchase or a restore is under way.
class PurchaseHudView : public BaseHud, public IHudTexts {
public:
    void SetBackgroundVisible(bool visible);
    bool BackgroundVisible() const;
    void SetInfo(std::string text) { SetLabel(_infoText, std::move(text)); }

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::GameObject* _backgroundImage = nullptr;  // dims the screen
    engine::Text* _infoText = nullptr;

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
