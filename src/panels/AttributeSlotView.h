#pragma once

#include <string>
#include <string_view>

#include "hud/BaseHudWithModel.h"
#include "level/player/AttributeModel.h"
#include "panels/HudTexts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

// One attribute of a character on the characters panel: its icon, its name and its value, with
// the character's bonus in green beside the total when it has one.
class AttributeSlotView : public BaseHudWithModel<level::AttributeModel>, public IHudTexts {
public:
    static constexpr std::string_view _addValueFormat = "+{0}";
    static constexpr std::string_view _valueFormat = "{0}";
    static constexpr std::string_view _valueAddValueFormat = "{0} ({1})";

    // "4", or with a bonus "5 (<green>+1</green>)"; floats in their shortest form (3, 2.5).
    static std::string ValueText(const level::AttributeModel& model);

    std::vector<NamedText> NamedTexts() const override;

    // Set from content.
    engine::Image* _icon = nullptr;
    engine::Text* _labelText = nullptr;
    engine::Text* _valueText = nullptr;

protected:
    void OnModelChanged(level::AttributeModel& model) override;
    void OnHudEnabled() override {}
    void OnHudDisabled() override {}
};

}  // namespace ui
