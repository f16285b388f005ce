#include "panels/AttributeSlotView.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <glm/vec4.hpp>

#include "core/ColorUtil.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {

// The shortest text that reads back as the same float: 3, 2.5, 0.1.
std::string ShortestDecimal(float value) {
    // Not std::to_chars: the web build's standard library has no floating-point form of it.
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        // Too few digits for a whole number come out in exponent form ("1e+01" for 10).
        if (std::strtof(buffer, nullptr) == value && std::strchr(buffer, 'e') == nullptr) break;
    }
    return buffer;
}

}  // namespace

std::string AttributeSlotView::ValueText(const level::AttributeModel& model) {
    const std::string value = ShortestDecimal(model.Value());
    if (model.AddValue > 0.0f) {
        const std::string bonus = core::ColorUtil::ColorString(
            engine::FormatText(_addValueFormat, {ShortestDecimal(model.AddValue)}),
            glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
        return engine::FormatText(_valueAddValueFormat, {value, bonus});
    }
    return engine::FormatText(_valueFormat, {value});
}

void AttributeSlotView::OnModelChanged(level::AttributeModel& model) {
    if (_icon != nullptr) _icon->Sprite = model.Icon;
    if (_labelText != nullptr) _labelText->SetKey(model.Label);
    SetLabel(_valueText, ValueText(model));
}

std::vector<IHudTexts::NamedText> AttributeSlotView::NamedTexts() const {
    std::vector<NamedText> texts;
    if (_labelText != nullptr) texts.emplace_back("_labelText", _labelText);
    if (_valueText != nullptr) texts.emplace_back("_valueText", _valueText);
    return texts;
}

}  // namespace ui
