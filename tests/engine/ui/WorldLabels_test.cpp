#include "engine/ui/WorldLabels.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/LabelClearance.h"
#include "engine/ui/UiFixture.h"

// World labels keep out of the way: off the screen's edges, away from the panels' buttons, and
// off the player's figure.
namespace {

struct WorldLabelsTest : uitest::UiFixture, ::testing::Test {
    WorldLabelsTest() {
        // Looking straight ahead (+Z) from 10 m before the origin, 60° high: 1080×1920.
        auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.IsMain = true;
        camera.GetTransform().SetPosition({0, 0, -10});
    }

    // A 2 m × 1 m label at a world position (150 canvas units a metre).
    engine::Canvas& Label(glm::vec3 position) {
        engine::GameObject& object = scene.CreateObject("Label");
        auto& label = object.AddComponent<engine::Canvas>();
        label.Mode = engine::RenderMode::WorldSpace;
        label.PixelsPerMetre = 150.0f;
        object.AddComponent<engine::RectTransform>().SetSizeDelta({300, 150});
        object.AddComponent<engine::Image>();
        object.GetTransform().SetPosition(position);
        return label;
    }

    engine::WorldLabel Placed(const engine::Canvas& label) {
        engine.GetEventSystem().UpdateLayout();
        for (const engine::WorldLabel& placed : engine::PlaceWorldLabels(engine.GetEventSystem())) {
            if (placed.LabelCanvas == &label) return placed;
        }
        ADD_FAILURE() << "the label was not placed";
        return {};
    }
};

TEST_F(WorldLabelsTest, ALabelInTheOpenIsDrawnWholeWhereItStands) {
    const engine::Canvas& label = Label({0, 0, 0});
    const engine::WorldLabel placed = Placed(label);
    EXPECT_FLOAT_EQ(placed.Opacity, 1.0f);
    EXPECT_EQ(placed.Offset, glm::vec3(0.0f));
    EXPECT_NEAR(placed.ScreenRect.Center().x, 540.0f, 1.0f);
    EXPECT_NEAR(placed.ScreenRect.Center().y, 960.0f, 1.0f);
}

TEST_F(WorldLabelsTest, ALabelAtTheSideSlidesInAndOneOutOfTheViewIsNotDrawn) {
    // 10 m away the view is about 11.5 m high and 6.5 m wide; the label is 2 m wide.
    const engine::WorldLabel inside = Placed(Label({1.5f, 0, 0}));
    EXPECT_FLOAT_EQ(inside.Opacity, 1.0f);
    EXPECT_EQ(inside.Offset, glm::vec3(0.0f));
    // Its right edge past the screen's: it slides left and is drawn whole.
    const engine::WorldLabel slid = Placed(Label({2.6f, 0, 0}));
    EXPECT_NEAR(slid.Opacity, 1.0f, 1e-3f);
    EXPECT_LT(slid.Offset.x, 0.0f);
    EXPECT_LE(slid.ScreenRect.Max().x, 1080.0f);
    // Its place off the screen: sliding half its width is not enough, and it is not drawn.
    EXPECT_FLOAT_EQ(Placed(Label({3.5f, 0, 0})).Opacity, 0.0f);
    EXPECT_FLOAT_EQ(Placed(Label({0, 6.5f, 0})).Opacity, 0.0f);  // above the top
    EXPECT_FLOAT_EQ(Placed(Label({0, 0, -12})).Opacity, 0.0f);   // behind the camera
}

TEST_F(WorldLabelsTest, NoLabelIsDrawnUnderAButtonAndOneNearItStepsAside) {
    // A button at the right, its middle 810 px across (a metre is about 167 px here).
    engine::RectTransform& button = Element("Button", {0.75f, 0.5f}, {200, 200});
    button.GetGameObject().AddComponent<engine::Button>();
    EXPECT_FLOAT_EQ(Placed(Label({1.62f, 0, 0})).Opacity, 0.0f);
    // Well below it a label is drawn whole where it stands.
    const engine::WorldLabel below = Placed(Label({1.62f, -3, 0}));
    EXPECT_FLOAT_EQ(below.Opacity, 1.0f);
    EXPECT_EQ(below.Offset, glm::vec3(0.0f));
    // One whose edge comes near the button steps aside, towards the middle, and is drawn whole.
    const engine::WorldLabel aside = Placed(Label({0, 0, 0}));
    EXPECT_NEAR(aside.Opacity, 1.0f, 1e-3f);
    EXPECT_LT(aside.Offset.x, 0.0f);
    EXPECT_LT(aside.ScreenRect.Max().x, button.ScreenRect().Min.x);
    // A plain picture of the panel, or a button hidden with its panel, does not push labels away.
    button.GetGameObject().SetActive(false);
    Element("Picture", {0.75f, 0.5f}, {200, 200});
    EXPECT_FLOAT_EQ(Placed(Label({1.62f, 0, 0})).Opacity, 1.0f);
}

TEST_F(WorldLabelsTest, ALabelOverThePlayerMovesUpOverItsHeadOrFadesWhenThatIsTooFar) {
    engine::GameObject& player = scene.CreateObject("Player");
    player.AddComponent<engine::LabelClearance>();  // 2 m tall
    player.GetTransform().SetPosition({0, -1, 0});
    // The label's lower edge is at 0.5 m, the head at 1 m: half a metre and a margin up.
    const engine::WorldLabel overHead = Placed(Label({0, 1, 0}));
    EXPECT_FLOAT_EQ(overHead.Opacity, 1.0f);
    EXPECT_GT(overHead.Offset.y, 0.5f);
    EXPECT_LT(overHead.Offset.y, 0.7f);
    // One at the figure's middle would have to climb more than its height: it stays lower, faded.
    const engine::WorldLabel overBody = Placed(Label({0, 0, 0}));
    EXPECT_LT(overBody.Opacity, 0.5f);
    EXPECT_GT(overBody.Opacity, 0.0f);
    // Beside the figure nothing moves.
    const engine::WorldLabel beside = Placed(Label({1.5f, 0, 0}));
    EXPECT_EQ(beside.Offset, glm::vec3(0.0f));
}

TEST_F(WorldLabelsTest, ALabelShownOnlyNearIsDrawnWhileThePlayerStandsWithinItsRange) {
    engine::Canvas& label = Label({0, 0, 0});
    label.ShownWithin = 4.0f;
    EXPECT_FLOAT_EQ(Placed(label).Opacity, 0.0f) << "no player in the scene";
    engine::GameObject& player = scene.CreateObject("Player");
    player.AddComponent<engine::LabelClearance>();
    const struct {
        glm::vec3 at;
        float opacity;
    } cases[] = {{{-6, 0, 0}, 0.0f}, {{-3.5f, 0, 0}, 0.5f}, {{-2, 0, 2}, 1.0f}};
    for (const auto& c : cases) {
        player.GetTransform().SetPosition(c.at);
        EXPECT_NEAR(Placed(label).Opacity, c.opacity, 1e-3f) << c.at.x;
    }
}

TEST_F(WorldLabelsTest, AFarLabelIsDrawnNoSmallerThanTheScreenAllowsToRead) {
    // Near, the label is drawn at its world size; far off, at the least size for the screen, which
    // stays the same however far it is: 300 units over 2400 of the screen's height.
    const engine::WorldLabel nearLabel = Placed(Label({0, 0, 0}));
    EXPECT_NEAR(nearLabel.MetresPerUnit, 1.0f / 150.0f, 1e-6f);
    const float least = 300.0f * 1920.0f / engine::kLabelUnitsPerScreenHeight;
    EXPECT_GT(nearLabel.ScreenRect.Size.x, least);
    for (const float distance : {60.0f, 200.0f}) {
        const engine::WorldLabel far = Placed(Label({0, 0, distance}));
        EXPECT_NEAR(far.ScreenRect.Size.x, least, 1.0f) << distance;
    }
    // A 390×844 phone at three pixels a point: the labels' smallest text (40 units) stands at
    // least 12 points tall.
    engine.GetScreen().Width = 1170;
    engine.GetScreen().Height = 2532;
    const engine::WorldLabel onAPhone = Placed(Label({0, 0, 200}));
    EXPECT_GE(onAPhone.ScreenRect.Size.y * 40.0f / 150.0f, 12.0f * 3.0f);
}

}  // namespace
