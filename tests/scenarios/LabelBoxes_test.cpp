#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameRuntime.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/prefs/OpenPrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabels.h"
#include "render/Font.h"
#include "render/RichText.h"
#include "render/TextLayout.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr float kLeastPadding = 12.0f;                 // canvas units between a text and its panel's edge
constexpr float kRingOuterRadius = 0.95f + 0.13f / 2;  // metres: a purchase zone's ring, its track included
constexpr float kLeastRingGap = 0.3f;                  // metres of floor between two rings

app::RuntimeOptions Options(const fs::path& data) {
    app::RuntimeOptions options;
    options.contentDirectory = HOTEL_CONTENT_DIR;
    options.dataDirectory = data;
    options.virtualClock = true;
    options.seed = 1;
    return options;
}

// Frames until the hotel is being played.
void StartPlaying(app::GameRuntime& runtime) {
    for (int frame = 0; frame < 600 && !runtime.State().at("playing").get<bool>(); ++frame) runtime.Frame();
    ASSERT_TRUE(runtime.State().at("playing").get<bool>());
    for (int frame = 0; frame < 150; ++frame) runtime.Frame();  // past the splash
}

// A save of the hotel at its top level with every place bought.
void BuyEverything(const fs::path& data, int hotel) {
    std::vector<std::string> ids;
    int maxLevel = 1;
    {
        auto store = engine::OpenPrefsStore(data);
        store->SetString("model", R"({"Player":0,"Cash":50,"Hotel":)" + std::to_string(hotel) + "}");
        store->Save();
    }
    {
        app::GameRuntime runtime(Options(data));
        StartPlaying(runtime);
        const engine::Json state = runtime.State();
        for (const engine::Json& place : state.at("places")) {
            ids.push_back(place.at("id").get<std::string>());
            if (place.contains("area")) maxLevel = std::max(maxLevel, place.at("area").get<int>() + 1);
        }
    }
    auto store = engine::OpenPrefsStore(data);
    for (const std::string& id : ids) store->SetInt("IsPurchased" + id, 1);
    store->SetInt("HotelLvl" + std::to_string(hotel), maxLevel);
    store->Save();
}

std::vector<engine::LabelBox*> LabelBoxes(engine::Engine& engine) {
    std::vector<engine::LabelBox*> boxes;
    for (engine::Scene* scene : engine.Scenes())
        for (engine::GameObject* root : scene->RootObjects())
            for (engine::LabelBox* box : root->GetComponentsInChildren<engine::LabelBox>(true))
                boxes.push_back(box);
    return boxes;
}

float DrawnWidth(const render::Font& font, const engine::Text& text) {
    const auto runs = render::ParseRichText(text.GetText(), glm::vec4(1.0f), text.Bold);
    return render::LayoutText(font, runs, text.FontSize, {1e6f, 1e6f}, text.Alignment).size.x;
}

class EveryHotel : public ::testing::TestWithParam<int> {};

void Restart(const fs::path& data, int hotel) {
    auto store = engine::OpenPrefsStore(data);
    store->DeleteAll();
    store->SetString("model", R"({"Player":0,"Cash":50,"Hotel":)" + std::to_string(hotel) + "}");
    store->Save();
}

// Every place's label of a fresh hotel and of a fully bought one, in every language: the font
// draws each text at its own size (not shrunk) inside its panel, with room to spare on both sides.
// A label the game hides for now is shown for the test: its text is set all the same.
TEST_P(EveryHotel, HasEveryLabelsTextsInsideTheirPanelInEveryLanguage) {
    testsupport::TempDir data("hotel-label-boxes");
    const render::Font font(HOTEL_FONT_FILE);
    int checked = 0;
    bool receptionist = false;
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "fully bought" : "fresh");
        if (bought)
            BuyEverything(data.Path(), GetParam());
        else
            Restart(data.Path(), GetParam());
        app::GameRuntime runtime(Options(data.Path()));
        StartPlaying(runtime);
        engine::Engine& engine = runtime.Engine();
        for (const std::string& language : engine.GetLocalization().Languages()) {
            SCOPED_TRACE(language);
            ASSERT_TRUE(engine.GetLocalization().SetLanguage(language));
            for (engine::LabelBox* box : LabelBoxes(engine)) box->GetGameObject().SetActive(true);
            runtime.Frame();
            for (engine::LabelBox* box : LabelBoxes(engine)) {
                ASSERT_NE(box->Box, nullptr) << box->GetGameObject().Path();
                const float panel = box->Box->Size().x;
                for (const engine::Text* text : box->Texts) {
                    if (text == nullptr || !text->GetGameObject().ActiveInHierarchy() ||
                        text->GetText().empty())
                        continue;
                    const float drawn = DrawnWidth(font, *text);
                    EXPECT_LE(drawn + 2 * kLeastPadding, panel)
                        << box->GetGameObject().Path() << ": \"" << text->GetText() << "\"";
                    const auto* own = text->GetGameObject().GetComponent<engine::RectTransform>();
                    ASSERT_NE(own, nullptr);
                    EXPECT_LE(drawn, own->Size().x) << "shrunk to fit: \"" << text->GetText() << "\"";
                    receptionist = receptionist || text->GetText() == "RECEPTIONIST";
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    if (GetParam() == 1) {
        EXPECT_TRUE(receptionist);
    }
}

// The purchase rings on the floor of a fully bought hotel and of a fresh one keep apart: none
// touches another, the ones around the desk included.
TEST_P(EveryHotel, KeepsItsPurchaseRingsApart) {
    testsupport::TempDir data("hotel-ring-gaps");
    BuyEverything(data.Path(), GetParam());
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought ? "fully bought" : "fresh");
        if (!bought) Restart(data.Path(), GetParam());
        app::GameRuntime runtime(Options(data.Path()));
        StartPlaying(runtime);
        std::vector<engine::Json> rings;
        const engine::Json state = runtime.State();
        for (const engine::Json& zone : state.at("zones"))
            if (zone.at("type") == "BuyUpdate") rings.push_back(zone);
        for (size_t i = 0; i < rings.size(); ++i) {
            for (size_t j = i + 1; j < rings.size(); ++j) {
                const engine::Json& a = rings[i].at("position");
                const engine::Json& b = rings[j].at("position");
                const double distance = std::hypot(a.at(0).get<double>() - b.at(0).get<double>(),
                                                   a.at(2).get<double>() - b.at(2).get<double>());
                EXPECT_GE(distance, 2 * kRingOuterRadius + kLeastRingGap)
                    << rings[i].at("owner") << " and " << rings[j].at("owner");
            }
        }
    }
}

// The width a label's panel is sized by is never less than the font draws, for every text of every
// language (single lines, as labels are), so a panel fits whatever text a place is given next.
TEST(EstimatedTextWidth, IsNeverLessThanTheFontDrawsAnyTextOfTheStringTables) {
    engine::Localization texts;
    texts.LoadFolder(fs::path(HOTEL_CONTENT_DIR) / "text");
    const render::Font font(HOTEL_FONT_FILE);
    int checked = 0;
    for (const std::string& language : texts.Languages()) {
        for (const auto& [key, entry] : texts.Table(language)->Entries()) {
            std::vector<std::string> forms = {entry.text};
            for (const auto& [form, text] : entry.forms) forms.push_back(text);
            for (const std::string& text : forms) {
                if (text.empty() || text.find('\n') != std::string::npos) continue;
                const auto runs = render::ParseRichText(text, glm::vec4(1.0f), true);
                const float drawn =
                    render::LayoutText(font, runs, 40.0f, {1e6f, 1e6f}, engine::TextAlignment::Center).size.x;
                EXPECT_GE(engine::EstimatedTextWidth(text, 40.0f), drawn)
                    << language << ": " << key << ": " << text;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// The guide's hint keeps its text off the edges of its box: every hint of every language is drawn
// inside the box less its padding, on at most two lines, without shrinking.
TEST(TheGuidesHint, HoldsEveryHintOfEveryLanguageWithPaddingAndAtItsSize) {
    constexpr float kLeastSidePadding = 30.0f;
    constexpr float kLeastTopPadding = 14.0f;
    // The hint's box and its text, as the boot scene places them.
    const engine::Json boot = [] {
        std::ifstream in(fs::path(HOTEL_CONTENT_DIR) / "scenes" / "Boot.json");
        std::stringstream text;
        text << in.rdbuf();
        return engine::ParseJson(text.str());
    }();
    std::vector<const engine::Json*> open;
    for (const engine::Json& object : boot.at("objects")) open.push_back(&object);
    const engine::Json* hint = nullptr;
    while (!open.empty() && hint == nullptr) {
        const engine::Json& object = *open.back();
        open.pop_back();
        if (object.value("name", "") == "GuideHint") hint = &object;
        if (object.contains("children"))
            for (const engine::Json& child : object.at("children")) open.push_back(&child);
    }
    ASSERT_NE(hint, nullptr);
    const engine::Json& box = hint->at("components").at(0).at("sizeDelta");
    const engine::Json& textObject = hint->at("children").at(0);
    const engine::Json& inset = textObject.at("components").at(0).at("sizeDelta");
    const float fontSize = textObject.at("components").at(1).at("fontSize").get<float>();
    const glm::vec2 area{box.at(0).get<float>() + inset.at(0).get<float>(),
                         box.at(1).get<float>() + inset.at(1).get<float>()};
    EXPECT_GE(-inset.at(0).get<float>() / 2, kLeastSidePadding);
    EXPECT_GE(-inset.at(1).get<float>() / 2, kLeastTopPadding);

    engine::Localization texts;
    texts.LoadFolder(fs::path(HOTEL_CONTENT_DIR) / "text");
    const render::Font font(HOTEL_FONT_FILE);
    for (const std::string& language : texts.Languages()) {
        for (const auto& [key, entry] : texts.Table(language)->Entries()) {
            if (!key.starts_with("guide.")) continue;
            const auto runs = render::ParseRichText(entry.text, glm::vec4(1.0f), true);
            const render::TextLayoutResult laid =
                render::LayoutText(font, runs, fontSize, area, engine::TextAlignment::Center);
            EXPECT_EQ(laid.fontSize, fontSize) << language << ": " << key << ": " << entry.text;
            EXPECT_LE(laid.lines, 2) << language << ": " << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hotels, EveryHotel, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Hotel" + std::to_string(info.param);
                         });

}  // namespace
