#pragma once

#include <string_view>

#include "engine/Event.h"
#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace ui {

// The developer panel: sliders for the hotel's progress and level (saved when a finger lets go of
// either), and buttons to add cash, erase everything and restart.
class DeveloperHudView : public BaseHud, public IHudTexts {
public:
    static constexpr std::string_view _progressWord = "PROGRESS ";
    static constexpr std::string_view _lvlWord = "LEVEL ";

    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* AddCashButton() const { return _addCashButton; }
    engine::Button* LoadGameplayButton() const { return _loadGameplayButton; }
    engine::Button* ResetButton() const { return _resetButton; }
    engine::Button* RewAdsButton() const { return _rewAdsButton; }
    int Progress() const { return _progress; }
    int Lvl() const { return _lvl; }

    void SetProgressSliderLimits(int min, int max);
    void LoadProgress(int value);
    void SetLvlSliderLimits(int min, int max);
    void LoadLvl(int lvl);
    void OnProgressSlider(float value);
    void OnLvlSlider(float value);
    // Raises SAVE; either slider's release calls it.
    void OnSliderReleased();

    engine::Event<> SAVE;

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Button* _closeButton = nullptr;
    engine::Button* _addCashButton = nullptr;
    engine::Button* _loadGameplayButton = nullptr;
    engine::Button* _resetButton = nullptr;
    engine::Button* _rewAdsButton = nullptr;
    engine::Text* _progressText = nullptr;
    engine::Text* _progressMinText = nullptr;
    engine::Text* _progressMaxText = nullptr;
    engine::Slider* _progressSlider = nullptr;
    engine::Text* _lvlText = nullptr;
    engine::Text* _lvlMinText = nullptr;
    engine::Text* _lvlMaxText = nullptr;
    engine::Slider* _lvlSlider = nullptr;

protected:
    void OnHudEnabled() override;
    void OnHudDisabled() override;

private:
    int _progress = 0;
    int _lvl = 0;
    bool _subscribed = false;
};

}  // namespace ui
