#pragma once

#include <vector>

#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

// Asks before a hotel is renovated: what the hotel gains, what is kept and what starts over.
class RenovationHudView : public BaseHud, public IHudTexts {
public:
    engine::Button* ConfirmButton() const { return _confirmButton; }
    engine::Button* CancelButton() const { return _cancelButton; }
    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Button* _confirmButton = nullptr;
    engine::Button* _cancelButton = nullptr;
    engine::Text* _titleText = nullptr;
    engine::Text* _starsText = nullptr;
    engine::Text* _gainText = nullptr;
    engine::Text* _keptText = nullptr;
    engine::Text* _resetText = nullptr;

protected:
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
