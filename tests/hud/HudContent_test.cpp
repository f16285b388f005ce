/*
 * Checks that the game view and the shared panel pieces get their fields from scene JSON, and that
 * wrong or missing references stop the load. The tests write their JSON to a scene file in a
 * temporary folder, and the content loader builds the objects, using the engine's and the game's
 * registered component types. References are written as paths from the root object, such as
 * @Boot/Player, and are checked against the objects found by name in the loaded scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/ContentTypes.h"
#include "hud/ButtonAnimation.h"
#include "hud/RawCameraView.h"
#include "hud/ScrollView.h"
#include "hud/SpriteView.h"
#include "support/TempDir.h"
#include "world/CameraController.h"
#include "world/GameView.h"
#include "world/Joystick.h"

namespace {

class HudContent : public testing::Test {
protected:
    HudContent() {
        engine::RegisterEngineContentTypes(_components);
        game::RegisterContentTypes(_components, _assets);
    }

    // Writes over the same file on each call, so a test can load one scene after another; a
    // content error passes through to the caller.
    engine::Scene& Load(const std::string& text) {
        std::filesystem::create_directories(_dir.File("scenes"));
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader reads the file.
        std::ofstream(_dir.File("scenes/Boot.json")) << text;
        // Not awoken: the game view asks the device for its model when it wakes.
        return _loader.LoadScene("scenes/Boot.json", 0, false);
    }

    // The order matters: the assets need the folder's path, and the loader takes the engine, the
    // component types and the assets, so it comes last.
    testsupport::TempDir _dir{"hud-content"};
    engine::Engine _engine;
    engine::ComponentRegistry _components;
    engine::AssetStore _assets{_dir.Path()};
    engine::ContentLoader _loader{_engine, _components, _assets};
};

TEST_F(HudContent, TheGameViewAndTheSharedPanelPiecesReadTheirFieldsByTheirContentNames) {
    // The game view stands first in the text and names objects that come later, so its references
    // can be filled in only once those objects are made. The field's type decides what a path
    // gives: the object itself for PlayerView, a component on it for Joystick.
    engine::Scene& scene = Load(R"({"objects": [{"name": "Boot",
        "components": [{"type": "GameView", "PlayerView": "@Boot/Player", "Huds": ["@Boot/Scroll"],
                        "Joystick": "@Boot/Joystick", "CameraController": "@Boot/Rig", "HudBG": "@Boot/Background",
                        "Light": "@Boot/Light", "UILight": "@Boot/UILight"}],
        "children": [
          {"name": "Player"}, {"name": "Joystick", "components": [{"type": "Joystick"}]},
          {"name": "Rig", "components": [{"type": "CameraController"}]}, {"name": "Light"}, {"name": "UILight"},
          {"name": "Background", "components": [{"type": "RectTransform"}]},
          {"name": "Scroll", "components": [{"type": "RectTransform"}, {"type": "ScrollRect"},
              {"type": "ScrollView", "_content": "@Boot/Scroll/Content", "_layoutGroup": "@Boot/Scroll/Content",
               "_scrollRect": "@Boot/Scroll"}],
           "children": [{"name": "Content", "components": [{"type": "RectTransform"}, {"type": "GridLayoutGroup"}]}]},
          {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Button"},
              {"type": "ButtonAnimation", "_depensOnInteactability": false, "_animationDurationIn": 0.1,
               "_animationDurationOut": 0.3, "_toScaleIn": 0.8, "_amplitude": 2}]},
          {"name": "Sprite", "components": [{"type": "RectTransform"},
              {"type": "SpriteView", "_rectTransform": "@Boot/Sprite"}]},
          {"name": "Preview", "components": [{"type": "RawCameraView", "SpawnPlace": "@Boot/Preview/Spot",
                                               "Camera": "@Boot/Preview/Camera"}],
           "children": [{"name": "Spot"}, {"name": "Camera", "components": [{"type": "Camera"}]}]}
        ]}]})");
    engine::GameObject& boot = *scene.Find("Boot");

    const auto& view = *boot.GetComponent<game::GameView>();
    EXPECT_EQ(view.PlayerView(), boot.Find("Player"));
    EXPECT_EQ(view.Joystick(), boot.Find("Joystick")->GetComponent<game::Joystick>());
    EXPECT_EQ(view.CameraController(), boot.Find("Rig")->GetComponent<game::CameraController>());
    EXPECT_EQ(view.Light(), boot.Find("Light"));
    EXPECT_EQ(view.UILight(), boot.Find("UILight"));
    EXPECT_EQ(view.HudBG(), boot.Find("Background")->GetComponent<engine::RectTransform>());
    auto* scroll = boot.Find("Scroll")->GetComponent<ui::ScrollView>();
    // An assert, since indexing an empty list below would be undefined.
    ASSERT_EQ(view.Huds().size(), 1u);
    EXPECT_EQ(view.Huds()[0], scroll);

    EXPECT_EQ(scroll->Content(), boot.Find("Scroll/Content")->GetComponent<engine::RectTransform>());
    // The content and the layout group are named by the same path and yield two different
    // components of the one object.
    EXPECT_EQ(scroll->_layoutGroup, boot.Find("Scroll/Content")->GetComponent<engine::GridLayoutGroup>());
    EXPECT_EQ(scroll->_scrollRect, boot.Find("Scroll")->GetComponent<engine::ScrollRect>());

    const auto& animation = *boot.Find("Button")->GetComponent<ui::ButtonAnimation>();
    EXPECT_FALSE(animation._depensOnInteactability);
    // The four numbers differ from each other, so a field read into its neighbour would show.
    EXPECT_FLOAT_EQ(animation._animationDurationIn, 0.1f);
    EXPECT_FLOAT_EQ(animation._animationDurationOut, 0.3f);
    EXPECT_FLOAT_EQ(animation._toScaleIn, 0.8f);
    EXPECT_FLOAT_EQ(animation._amplitude, 2.0f);

    EXPECT_EQ(boot.Find("Sprite")->GetComponent<ui::SpriteView>()->Transform(),
              boot.Find("Sprite")->GetComponent<engine::RectTransform>());
    const auto& preview = *boot.Find("Preview")->GetComponent<ui::RawCameraView>();
    // Spot lists no components in the JSON; a reference to a transform works with the object's
    // own.
    EXPECT_EQ(preview.SpawnPlace, &boot.Find("Preview/Spot")->GetTransform());
    EXPECT_EQ(preview.Camera, boot.Find("Preview/Camera")->GetComponent<engine::Camera>());
}

TEST_F(HudContent, AHudThatIsNoPanelViewIsAContentError) {
    // The other references are good, as PlayerView needs just an object, so the one left to fail
    // is the entry in Huds, which names an object without components.
    EXPECT_THROW(
        Load(R"({"objects": [{"name": "Boot", "components": [{"type": "GameView", "Huds": ["@Boot/Plain"],
                          "PlayerView": "@Boot/Plain", "Joystick": "@Boot/Stick", "CameraController": "@Boot/Rig"}],
                          "children": [{"name": "Plain"}, {"name": "Stick", "components": [{"type": "Joystick"}]},
                                       {"name": "Rig", "components": [{"type": "CameraController"}]}]}]})"),
        engine::ContentError);
}

// Play cannot go on without the player's figure, the joystick and the camera rig: content that
// leaves one out, or points it at an object without the component, stops at load and says where.
TEST_F(HudContent, AMissingOrWrongRequiredReferenceOfTheGameViewFailsAtLoadWithItsFileAndPath) {
    // Each row spoils one reference and keeps the other two good, so the error can be traced to
    // one field. A null counts as missing; the last row names an object that exists but has no
    // Joystick.
    const struct {
        const char* fields;
        const char* path;
        const char* problem;
    } cases[] = {
        {R"("Joystick": "@Boot/Stick", "CameraController": "@Boot/Rig")",
         "/objects/0/components/0/PlayerView", "a required reference is missing"},
        {R"("PlayerView": "@Boot/Player", "CameraController": "@Boot/Rig")",
         "/objects/0/components/0/Joystick", "a required reference is missing"},
        {R"("PlayerView": "@Boot/Player", "Joystick": "@Boot/Stick", "CameraController": null)",
         "/objects/0/components/0/CameraController", "a required reference is missing"},
        {R"("PlayerView": "@Boot/Player", "Joystick": "@Boot/Player", "CameraController": "@Boot/Rig")",
         "/objects/0/components/0/Joystick", "has no component of the needed type"},
    };
    for (const auto& c : cases) {
        const std::string json =
            std::string(R"({"objects": [{"name": "Boot", "components": [{"type": "GameView", )") + c.fields +
            R"(}], "children": [{"name": "Player"},
            {"name": "Stick", "components": [{"type": "Joystick"}]},
            {"name": "Rig", "components": [{"type": "CameraController"}]}]}]})";
        try {
            Load(json);
            // Reached when the load did not throw, which a catch alone would let pass.
            ADD_FAILURE() << "loaded without " << c.path;
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.File(), "scenes/Boot.json") << c.path;
            EXPECT_EQ(error.Path(), c.path);
            // The message also holds the file and the path, so the problem is searched for in it.
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
