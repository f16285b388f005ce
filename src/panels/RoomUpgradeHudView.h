#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "hud/BaseHud.h"
#include "panels/HudTexts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

// The choice of interior after a room upgrade: the room's new level and one slot per variant.
class RoomUpgradeHudView : public BaseHud, public IHudTexts {
public:
    static constexpr std::string_view _lvlWord = "upgrade.title";  // a key of the string tables

    // The application is quitting while the panel is open.
    engine::Event<> ON_APP_QUIT;

    // lvl counts from 0 and has already been raised: the label reads "Level " + (lvl + 1).
    void SetLvl(int lvl);
    // Raises ON_APP_QUIT when the panel is open; whoever ends the application calls it first.
    void OnApplicationQuit();

    const std::string& RoomSlotTemplate() const { return _roomSlotTemplate; }
    engine::RectTransform* Container() const { return _container; }

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    std::string _roomSlotTemplate;  // resource path of one slot
    engine::Text* _lvlText = nullptr;
    engine::RectTransform* _container = nullptr;

protected:
    // Open, the panel hears the application end.
    void OnHudEnabled() override;
    void OnHudDisabled() override;
};

}  // namespace ui
