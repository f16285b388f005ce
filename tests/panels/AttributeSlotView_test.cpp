#include "panels/AttributeSlotView.h"

#include <gtest/gtest.h>

#include "config/AttributeConfig.h"
#include "level/player/AttributeModel.h"

namespace {

// Values read as a person writes them: whole numbers without an exponent, fractions as short as
// they read back.
TEST(AttributeSlotView, ShowsEachValueInItsShortestPlainForm) {
    const struct {
        float nominal;
        float bonus;
        const char* text;
    } cases[] = {{10.0f, 0.0f, "10"},
                 {3.0f, 0.0f, "3"},
                 {4.0f, 0.5f, "4.5"},
                 {0.1f, 0.0f, "0.1"},
                 {250.0f, 0.0f, "250"}};
    for (const auto& c : cases) {
        config::AttributeConfig config;
        config.NominalValue = c.nominal;
        EXPECT_EQ(ui::AttributeSlotView::ValueText(level::AttributeModel(config, c.bonus)).rfind(c.text, 0),
                  0u)
            << c.text;
    }
}

}  // namespace
