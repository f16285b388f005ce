#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "config/GameModel.h"
#include "hud/BaseHudWithModel.h"
#include "hud/CountingCash.h"
#include "panels/HudTexts.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui {

// The bar at the top of the screen during play: cash, hotel level, progress towards the next
// level, and the buttons that open the hotels, characters, settings and shop panels.
class GamePlayHudView : public BaseHudWithModel<config::GameModel>, public IHudTexts {
public:
    static constexpr std::string_view kMaxWord = "hud.max";  // a key of the string tables

    int MaxProgress = 0;  // cumulative progress points that complete the current level
    int MaxLevels = 0;    // the hotel's highest level

    std::string StarsText;  // the hotel's renovation stars, shown under its level

    void SetHotelsButtonVisible(bool visible);
    bool HotelsButtonVisible() const;
    // The daily reward calendar's button, and its badge while today's reward waits.
    void SetDailyButtonVisible(bool visible);
    void SetDailyBadgeVisible(bool visible);
    bool DailyBadgeVisible() const;

    // What the bonus advert button offers: nothing (no advert network), an advert that cannot
    // come now, a cool-down running, or the bonus.
    enum class BonusOffer { Hidden, NoAdvert, CoolingDown, Ready };
    static constexpr std::string_view kNoAdvertWord = "shop.no_advert";  // a key of the string tables
    // The caption: "+250" for the bonus, the time left ("2:59") during the cool-down.
    static std::string BonusAmountText(int amount);
    static std::string BonusCooldownText(double secondsLeft);
    void ShowBonusOffer(BonusOffer offer, const std::string& caption);
    BonusOffer ShownBonusOffer() const { return _bonusOffer; }

    std::vector<NamedText> NamedTexts() const override;

    // The figure the cash counter shows: a gain counts up to the wallet, which may be ahead of it.
    int64_t ShownCash() const { return _cash.Shown(); }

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
    engine::Button* _bonusButton = nullptr;  // optional, as the four below
    engine::Image* _bonusImage = nullptr;    // the button's face, greyed while it cannot be tapped
    engine::Text* _bonusText = nullptr;
    engine::Text* _bonusStatusText = nullptr;
    glm::vec4 _bonusInactiveColor{0.55f, 0.55f, 0.58f, 1.0f};
    engine::Button* _dailyButton = nullptr;     // may be left out
    engine::GameObject* _dailyBadge = nullptr;  // may be left out

protected:
    void OnModelChanged(config::GameModel& model) override;
    // A bar shown again (a new visit, a reload) shows the wallet at once, not a count from before.
    void OnHudEnabled() override { _cash = CountingCash(); }
    void OnHudDisabled() override {}
    void Update() override;

private:
    CountingCash _cash;
    BonusOffer _bonusOffer = BonusOffer::Ready;
    std::string _bonusCaption;
    std::optional<glm::vec4> _bonusActiveColor;  // as placed in the scene, taken at the first change
};

}  // namespace ui
