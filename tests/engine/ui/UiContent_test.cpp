/*
 * Loads UI scenes from JSON text and checks that fields reach the right components, that
 * references between objects are resolved, and that faulty fields are reported by name. Load
 * writes the text to a temporary file and sends it through the real ContentLoader, so reading the
 * file is part of what is tested. Component types are registered in the fixture's constructor,
 * which has to happen before a scene that uses them is loaded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

namespace fs = std::filesystem;

struct UiContent : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's directory. The
    // loader is built from the engine, registry and assets, and assets from root, so those members
    // must stay declared ahead of what uses them.
    UiContent()
        : root(fs::temp_directory_path() / ("hotel-ui-content-" + std::to_string(::getpid()))),
          assets(root),
          loader(engine, registry, assets) {
        engine::RegisterEngineContentTypes(registry);
    }
    // Runs after each test, so the next one starts without old files.
    ~UiContent() override { fs::remove_all(root); }

    engine::Scene& Load(const std::string& text) {
        fs::create_directories(root / "scenes");
        // The temporary stream is closed at the end of this statement, so the text is completely
        // written before the loader opens the file. A second Load in the same test overwrites the
        // first file.
        std::ofstream(root / "scenes/Ui.json") << text;
        return loader.LoadScene("scenes/Ui.json", 0);
    }

    fs::path root;
    engine::Engine engine;
    engine::ComponentRegistry registry;
    engine::AssetStore assets;
    engine::ContentLoader loader;
};

TEST_F(UiContent, ReadsWidgetsAndTheCameraByTheirFieldNames) {
    engine::Scene& scene = Load(R"({"objects": [
        {"name": "Camera", "components": [{"type": "Camera", "fieldOfView": 40, "near": 0.5, "far": 200,
                                           "isMain": true}]},
        {"name": "Hud", "components": [{"type": "Canvas", "sortOrder": 2}],
         "children": [
           {"name": "Close", "components": [
              {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
               "sizeDelta": [120, 120], "anchoredPosition": [-20, -20]},
              {"type": "Image", "sprite": "close"}, {"type": "Button"}]},
           {"name": "List", "components": [
              {"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image"}, {"type": "Mask"},
              {"type": "ScrollRect", "content": "@Hud/List/Content"}],
            "children": [{"name": "Content", "components": [
              {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
              {"type": "GridLayoutGroup", "constraint": "FixedColumnCount", "constraintCount": 3,
               "cellSize": [180, 180], "spacing": [10, 10], "padding": {"left": 5, "top": 5}}]}]}]}]})");

    auto* camera = scene.Find("Camera")->GetComponent<engine::Camera>();
    // Stops the test here if the component is missing, before the pointer is used below.
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->FieldOfView, 40.0f);
    EXPECT_EQ(engine::Camera::Main(engine), camera);
    EXPECT_EQ(scene.Find("Hud")->GetComponent<engine::Canvas>()->SortOrder, 2);
    auto* grid = scene.Find("Hud/List/Content")->GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->Constraint, engine::GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid->Padding.Left, 5.0f);
    // The "@Hud/List/Content" in the JSON names a child of the object that holds the ScrollRect,
    // so the link can only be made once that child exists. It must arrive as a pointer to the
    // child's RectTransform.
    EXPECT_EQ(scene.Find("Hud/List")->GetComponent<engine::ScrollRect>()->Content,
              scene.Find("Hud/List/Content")->GetComponent<engine::RectTransform>());

    // The close button sits 20 units in from the top right corner and takes taps there.
    auto* button = scene.Find("Hud/Close")->GetComponent<engine::Button>();
    int clicks = 0;
    button->ON_CLICK.Add([&] { ++clicks; });
    // At 1080×1920 the 120 unit button covers x 940 to 1060 and y 1780 to 1900, so this is its
    // centre. The test runs no frame before the tap, so a newly loaded scene must already take
    // input.
    engine.GetEventSystem().PointerDown(0, {1000, 1840});
    engine.GetEventSystem().PointerUp(0, {1000, 1840});
    engine.Frame();
    EXPECT_EQ(clicks, 1);
}

// Each message is matched as a part of the error text, so wording around it may change, but the
// field's name and, where given, the reason must remain. The near/far and minValue/maxValue cases
// use numbers that fail only in combination, and the error is expected on the second field. The
// misspelt anchorMinn must be refused rather than ignored.
TEST_F(UiContent, BrokenWidgetFieldsNameTheFieldAndTheProblem) {
    struct Case {
        const char* component;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "Canvas", "renderMode": "Overlay"})", "/objects/0/components/0/renderMode"},
        {R"({"type": "GridLayoutGroup", "constraintCount": 0})", "constraintCount: must be at least 1"},
        {R"({"type": "Camera", "near": 5, "far": 1})", "far: needs 0 < near < far"},
        {R"({"type": "AspectRatioFitter", "aspectRatio": -1})", "aspectRatio: must be greater than 0"},
        {R"({"type": "Slider", "minValue": 5, "maxValue": 1})", "maxValue: is below minValue"},
        {R"({"type": "RectTransform", "anchorMinn": [0, 0]})", "anchorMinn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        try {
            Load(std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}");
            // Reached only if Load did not throw. The loop then goes on, so one run reports every
            // case that fails.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
