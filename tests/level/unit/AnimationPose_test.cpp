/*
 * Checks that each animation type maps to a fixed pose, that playing one hands its name and pose
 * to the animator, and that content naming an unknown animation fails to load. The first two tests
 * walk kAnimationTypes: one compares PoseOf with a table written by hand, the other uses PoseOf as
 * the measure for what the animator reports, so it relies on the first. The last test goes through
 * the content loader, with templates written to the test platform's resources.
 */
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/item/ItemToiletCabineView.h"
#include "level/unit/AnimationType.h"
#include "level/unit/UnitView.h"
#include "support/TestPlatform.h"

namespace level {
namespace {

// What each animation shows; a type added to the enumeration must be given its pose here too.
const std::map<AnimationType, engine::Pose> kExpectedPoses = {
    {AnimationType::Walk, engine::Pose::Walk},           {AnimationType::WalkFemale, engine::Pose::Walk},
    {AnimationType::Idle, engine::Pose::Idle},           {AnimationType::IdleFemale, engine::Pose::Idle},
    {AnimationType::Sleep, engine::Pose::Sleep},         {AnimationType::Clean, engine::Pose::Clean},
    {AnimationType::Toilet, engine::Pose::Sit},          {AnimationType::Sit, engine::Pose::Sit},
    {AnimationType::Reception, engine::Pose::Reception}, {AnimationType::Carry, engine::Pose::Carry},
};

TEST(AnimationPoses, EveryAnimationShowsItsOwnPoseWhateverItsName) {
    for (AnimationType type : kAnimationTypes) {
        const auto expected = kExpectedPoses.find(type);
        // Has to stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(expected, kExpectedPoses.end()) << AnimationTypeName(type) << " has no expected pose";
        EXPECT_EQ(PoseOf(type), expected->second) << AnimationTypeName(type);
    }
    EXPECT_THROW((void)PoseOf(static_cast<AnimationType>(99)), std::invalid_argument)
        << "a value out of the enumeration is an error, not an idle figure";
}

TEST(AnimationPoses, PlayingAnAnimationHandsTheAnimatorItsNameAndPose) {
    engine::Engine engine;
    engine::GameObject& figure = engine.CreateScene("test").CreateObject("Guest");
    auto& view = figure.AddComponent<UnitView>();
    view._animator = &figure.CreateChild("Body").AddComponent<engine::Animator>();
    // One view plays every type in turn, so each pass also shows that the state before it was
    // replaced.
    for (AnimationType type : kAnimationTypes) {
        view.PlayAnimation(type, 0.0f);
        EXPECT_EQ(view._animator->State(), AnimationTypeName(type));
        EXPECT_EQ(view._animator->StatePose(), PoseOf(type)) << AnimationTypeName(type);
    }
}

// Content names animations by their enumerator: a name the game no longer has stops the load.
TEST(AnimationPoses, ContentNamingAnAnimationTheGameDoesNotHaveFailsToLoad) {
    testsupport::TestPlatform platform;
    platform.WriteResource("pieces/Cabin", R"({"type": "Template", "object": {"name": "Cabin",
        "components": [{"type": "ItemToiletCabineView", "_unitAnimationType": "Squat"}]}})");
    engine::Scene& scene = platform.Engine().CreateScene("Hotel");
    try {
        platform.Loader().Instantiate("pieces/Cabin", scene);
        // FAIL returns from the test, so the second half runs only after the expected error.
        FAIL() << "an unknown animation loaded";
    } catch (const engine::ContentError& error) {
        // The text must name the field, so a ContentError raised for some other reason does not
        // pass.
        EXPECT_NE(std::string(error.what()).find("_unitAnimationType"), std::string::npos) << error.what();
    }

    // The same template with a known enumerator loads, which shows that the value alone stopped
    // the first one.
    platform.WriteResource("pieces/Cabin2", R"({"type": "Template", "object": {"name": "Cabin",
        "components": [{"type": "ItemToiletCabineView", "_unitAnimationType": "Toilet"}]}})");
    auto* cabin = platform.Loader().Instantiate("pieces/Cabin2", scene).GetComponent<ItemToiletCabineView>();
    ASSERT_NE(cabin, nullptr);
    EXPECT_EQ(PoseOf(cabin->UnitAnimationType()), engine::Pose::Sit);
}

}  // namespace
}  // namespace level
