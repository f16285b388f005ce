/*
 * Judges posed figures by the space they fill, not by single joints. Each test calls PoseFigure
 * with a pose, a time and a carrying weight, and Measure reduces the returned parts to one
 * bounding box. Comparing boxes between poses, times or weights shows whether the body stands,
 * lies, sits, walks or carries. The last test looks at the number and colours of the parts
 * instead.
 */
#include "render/FigurePoser.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "engine/Engine.h"
#include "engine/render/Figure.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace render {
namespace {

// Starts inside out, so the first point measured sets both ends. With no parts it stays that way.
struct Extent {
    glm::vec3 min{1e9f}, max{-1e9f};
};

// The box around every corner of every part.
Extent Measure(const std::vector<FigurePart>& parts) {
    Extent extent;
    for (const FigurePart& part : parts) {
        for (int corner = 0; corner < 8; ++corner) {
            // Each part is a unit cube placed by its matrix, and the three bits of the corner
            // number choose the sides: corner 5 (binary 101) is +0.5, -0.5, +0.5.
            const glm::vec4 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                  corner & 4 ? 0.5f : -0.5f, 1.0f};
            const glm::vec3 point = glm::vec3(part.matrix * local);
            extent.min = glm::min(extent.min, point);
            extent.max = glm::max(extent.max, point);
        }
    }
    return extent;
}

class FigurePoserTest : public ::testing::Test {
protected:
    engine::Engine _engine;
    // The engine must be declared before the scene, and the scene before the figure, because
    // members are initialised in that order and each reference comes from the one above.
    engine::Scene& _scene = _engine.CreateScene("test");
    engine::Figure& _figure = _scene.CreateObject("Guest").AddComponent<engine::Figure>();
};

TEST_F(FigurePoserTest, StandsOnItsFeetAtItsHeight) {
    for (float height : {1.2f, 1.7f, 2.0f}) {
        _figure.Height = height;
        const Extent extent = Measure(PoseFigure(_figure, engine::Pose::Idle, 0.0f, 0.0f));
        // The tolerances grow with the figure: at 1.7 the feet may be off by 0.085 and the top of
        // the head by 0.136.
        EXPECT_NEAR(extent.min.y, 0.0f, 0.05f * height) << height;
        EXPECT_NEAR(extent.max.y, height, 0.08f * height) << height;
    }
}

TEST_F(FigurePoserTest, LiesDownToSleepAndSitsLower) {
    const Extent standing = Measure(PoseFigure(_figure, engine::Pose::Idle, 0.0f, 0.0f));
    const Extent lying = Measure(PoseFigure(_figure, engine::Pose::Sleep, 0.0f, 0.0f));
    const Extent sitting = Measure(PoseFigure(_figure, engine::Pose::Sit, 0.0f, 0.0f));
    EXPECT_LT(lying.max.y - lying.min.y, 0.5f);
    EXPECT_GT(lying.max.z - lying.min.z, 1.5f);
    // Head on the pillow at the origin, feet towards +Z.
    EXPECT_GT(lying.min.z, -0.3f);
    EXPECT_LT(sitting.max.y, standing.max.y - 0.25f);
    EXPECT_GT(sitting.max.z, standing.max.z + 0.2f);  // thighs forward
}

TEST_F(FigurePoserTest, WalkingMovesTheLegsOverTime) {
    const Extent early = Measure(PoseFigure(_figure, engine::Pose::Walk, 0.0f, 0.0f));
    const Extent later = Measure(PoseFigure(_figure, engine::Pose::Walk, 0.15f, 0.0f));
    // The changes at the front and at the back are added up, so it does not matter which end of
    // the stride moves more.
    EXPECT_GT(std::abs(later.max.z - early.max.z) + std::abs(later.min.z - early.min.z), 0.1f);
}

TEST_F(FigurePoserTest, TheCarryingLayerRaisesTheArmsForward) {
    const Extent empty = Measure(PoseFigure(_figure, engine::Pose::Walk, 0.0f, 0.0f));
    const Extent carrying = Measure(PoseFigure(_figure, engine::Pose::Walk, 0.0f, 1.0f));
    EXPECT_GT(carrying.max.z, empty.max.z + 0.3f);
}

TEST_F(FigurePoserTest, LooksAddPartsInTheirColours) {
    // Counted before the looks are set, because PoseFigure reads them from this same figure.
    const size_t plain = PoseFigure(_figure, engine::Pose::Idle, 0.0f, 0.0f).size();
    _figure.Hat = {1.0f, 0.0f, 0.0f, 1.0f};
    _figure.Apron = {1.0f, 1.0f, 1.0f, 1.0f};
    _figure.Female = true;
    const auto parts = PoseFigure(_figure, engine::Pose::Idle, 0.0f, 0.0f);
    EXPECT_GT(parts.size(), plain + 3);
    bool hat = false;
    // The colour is compared exactly, so the hat's part must carry it unshaded.
    for (const FigurePart& part : parts) hat = hat || part.color == _figure.Hat;
    EXPECT_TRUE(hat);
}

}  // namespace
}  // namespace render
