#pragma once

#include <string>

#include "config/GameModel.h"
#include "hud/BaseHudWithModel.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ui {

// The bar at the top of the screen during play: cash, hotel level, progress towards the next
// level, and the buttons that open the hotels, characters, settings and shop panels.
class GamePlayHudView : public BaseHudWithModel<config::GameModel>, public IHudTexts {
public:
    static constexpr std::string_view kMaxWord = "MAX";

    int MaxProgress = 0;  // cumulative progress points that complete the current level
    int MaxLevels = 0;    // the hotel's highest level

    std::string StarsText;  // the hotel's renovation stars, shown under its level

    void SetHotelsButtonVisible(bool visible);
    bool HotelsButtonVisible() const;

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Text* _cashText = nullptr;
    engine::Text* _lvlText = nullptr;
    engine::Text* _starsText = nullptr;  // under the level: the hotel's renovation stars
    engine::Text* _progressText = nullptr;
    engine::Image* _progressFillImage = nullptr;
    engine::Button* _hotelsButton = nullptr;
    engine::Button* _playersButton = nullptr;
    engine::Button* _settingsButton = nullptr;
    engine::Button* _shopButton = nullptr;

protected:
    void OnModelChanged(config::GameModel& model) override;
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
