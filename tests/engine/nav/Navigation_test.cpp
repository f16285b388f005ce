/*
 * Checks the navigation mesh from its sources to its answers: paths, closest points, slides along
 * walls, area tags, and when and how much is rebuilt. Sources placed in a scene are picked up when
 * a frame runs, and the queries then read the resulting mesh. The first build is complete after
 * one frame, but later changes are worked off in tile steps over several frames, so tests call
 * Settle before they expect the new shape. Until then queries answer from the old mesh. Expected
 * edges lie 0.3 m inside floors and away from walls, with 0.2 m of tolerance.
 */
#include "engine/nav/Navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/FieldReader.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavTestScene.h"

namespace {

using engine::Navigation;
using engine::NavMeshSource;
using engine::NavMeshSourceKind;
using navtest::NavScene;

// Adds up the straight segments between neighbouring corners. Starting at index 1 makes an empty
// path or a single point come out as 0 with no special case.
float PathLength(const std::vector<glm::vec3>& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST(NavigationPaths, GoThroughTheGapInAWall) {
    NavScene nav;
    nav.FloorWithWallAndGap();
    nav.engine.Frame();
    ASSERT_TRUE(nav.engine.GetNavigation().HasMesh());

    const glm::vec3 from(0, 0, -5);
    const glm::vec3 to(0, 0, 5);
    const auto path = nav.engine.GetNavigation().FindPath(from, to);
    // Start and end lie on either side of the wall, so a valid path needs at least one corner
    // between them.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    for (size_t i = 1; i < path.size(); ++i) {
        const glm::vec3 a = path[i - 1];
        const glm::vec3 b = path[i];
        EXPECT_FLOAT_EQ(b.y, 0.0f) << "corner " << i << " lies on the floor";
        // A corner lying exactly on z = 0 counts to the positive side, so a crossing there belongs
        // to one segment only. The differing signs also ensure that the division below is never by
        // zero.
        if ((a.z < 0) != (b.z < 0)) {
            // Finds x where the segment meets z = 0. From (6, -1) to (7, 1), for instance, the
            // crossing is halfway, at x = 6.5.
            const float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
            // The gap from 6 to 8 less a radius on both sides leaves 6.3 to 7.7; the limits allow
            // a tenth more.
            EXPECT_GT(x, 6.2f) << "segment " << i << " crosses the wall";
            EXPECT_LT(x, 7.8f) << "segment " << i << " crosses the wall";
        }
    }
    // Round the wall's end: at least the straight way to the gap and back.
    EXPECT_GT(PathLength(path), 2.0f * glm::length(glm::vec2(6.2f, 5)));
}

TEST(NavigationPaths, ReachTheClosestPointOfTheMeshAndNothingWithoutAMesh) {
    NavScene nav;
    auto& navigation = nav.engine.GetNavigation();
    // Without a mesh a path is empty and an area is -1, but points and moves come back as asked,
    // so callers that only correct positions leave them unchanged.
    EXPECT_TRUE(navigation.FindPath({0, 0, 0}, {1, 0, 1}).empty());
    EXPECT_EQ(navigation.ClosestPoint({3, 1, 4}), glm::vec3(3, 1, 4));
    EXPECT_EQ(navigation.MoveAlongSurface({0, 0, 0}, {3, 1, 4}), glm::vec3(3, 1, 4));
    EXPECT_EQ(navigation.AreaAt({0, 0, 0}), -1);

    nav.Floor("Floor", 0, 0, 10, 10);
    nav.engine.Frame();
    const glm::vec3 closest = navigation.ClosestPoint({0, 3, 40});
    EXPECT_NEAR(closest.z, 5.0f - 0.3f, 0.2f);
    EXPECT_FLOAT_EQ(closest.y, 0.0f);
    const auto path = navigation.FindPath({0, 0, 0}, {0, 0, 40});
    ASSERT_FALSE(path.empty());
    // A target off the mesh is replaced by its closest point on it, so the path's end and
    // ClosestPoint must agree.
    EXPECT_NEAR(glm::distance(path.back(), closest), 0.0f, 1e-3f);
}

TEST(NavigationPaths, AreEmptyBetweenFloorsThatDoNotTouchButTowardsWalksAsFarAsItCan) {
    NavScene nav;
    nav.Floor("Near", 0, 0, 10, 10);
    nav.Floor("Far", 20, 0, 10, 10);
    nav.engine.Frame();
    auto& navigation = nav.engine.GetNavigation();
    // Both ends lie on walkable floor here, but 10 m of nothing separates x = 5 from x = 15.
    // FindPath reports that as no path, while FindPathTowards goes to the near floor's edge at
    // about 4.7.
    EXPECT_TRUE(navigation.FindPath({0, 0, 0}, {20, 0, 0}).empty());
    const auto towards = navigation.FindPathTowards({0, 0, 0}, {20, 0, 0});
    ASSERT_FALSE(towards.empty());
    EXPECT_NEAR(towards.back().x, 5.0f - 0.3f, 0.2f);
}

TEST(NavigationSurface, MovesStopAtWallsAndElsewhereEndWhereAsked) {
    NavScene nav;
    nav.FloorWithWallAndGap();
    nav.engine.Frame();
    auto& navigation = nav.engine.GetNavigation();

    // Nothing stands between the two points, so the result must equal the target exactly, without
    // being rounded to the mesh.
    const glm::vec3 free = navigation.MoveAlongSurface({0, 0, -5}, {1, 0, -4});
    EXPECT_EQ(free, glm::vec3(1, 0, -4));

    // The target is itself walkable floor, on the far side of the wall. The move must not reach
    // it, because it follows the surface and does not look for a way round.
    const glm::vec3 blocked = navigation.MoveAlongSurface({0, 0, -1}, {0, 0, 1});
    // The wall's face, less the figure's radius, give or take a cell.
    EXPECT_LT(blocked.z, -0.1f - 0.3f + 0.2f + 1e-4f);
    EXPECT_GT(blocked.z, -0.1f - 0.3f - 0.2f);
    // The mesh outline near a wall end is not exactly straight: a few centimetres of sideways slide.
    EXPECT_NEAR(blocked.x, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(blocked.y, 0.0f);

    // A broken move (a NaN from a bad direction) leaves the figure where it stood.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(navigation.MoveAlongSurface({0, 0, -5}, {nan, 0, 0}), glm::vec3(0, 0, -5));
    EXPECT_TRUE(navigation.FindPath({nan, 0, 0}, {0, 0, -5}).empty());

    // Pushed diagonally into the wall, the figure slides along it.
    const glm::vec3 slid = navigation.MoveAlongSurface({0, 0, -0.5f}, {1, 0, 0.5f});
    // The full metre along x is kept and only the part of the move that goes into the wall is
    // lost.
    EXPECT_NEAR(slid.x, 1.0f, 0.05f);
    EXPECT_LT(slid.z, -0.2f + 1e-4f);
}

TEST(NavigationSurface, KeepsTheFloorsHeightAndIgnoresTheTopOfBlocks) {
    NavScene nav;
    nav.Floor("Floor", 0, 0, 10, 10, 0, 0.35f);
    // Centred at 0.85 and 1 m tall, the table stands from the floor's top at 0.35 up to 1.35, the
    // height of the query below.
    nav.Box("Table", NavMeshSourceKind::Obstacle, 0, {0, 0.85f, 0}, {2, 1, 2});
    nav.engine.Frame();
    auto& navigation = nav.engine.GetNavigation();
    EXPECT_EQ(navigation.ClosestPoint({3, 0.35f, 3}), glm::vec3(3, 0.35f, 3));
    // Above the table the closest walkable point is beside it, on the floor.
    const glm::vec3 beside = navigation.ClosestPoint({0.2f, 1.35f, 0.1f});
    EXPECT_FLOAT_EQ(beside.y, 0.35f);
    // The table reaches 1 m from its centre, and the radius adds 0.3, less a little slack. Taking
    // the larger of the two axes works for whichever side turns out closest.
    EXPECT_GT(std::max(std::abs(beside.x), std::abs(beside.z)), 1.0f + 0.2f);
}

TEST(NavigationAreas, TagPolygonsWithTheirFloorsAreaAndConnectNeighbouringAreas) {
    NavScene nav;
    // The lobby and the east floor meet at x = 0, and the north floor touches both along z = 5.
    // The floors share edges without overlapping, so a path has to cross from one area into
    // another.
    nav.Floor("Lobby", -5, 0, 10, 10, 1);
    nav.Floor("East", 5, 0, 10, 10, 2);
    nav.Floor("North", 0, 10, 20, 10, 3);
    nav.engine.Frame();
    auto& navigation = nav.engine.GetNavigation();

    struct Case {
        glm::vec3 position;
        int area;
    };
    const Case cases[] = {
        {{-5, 0, 0}, 1},  {{5, 0, 0}, 2},   {{0, 0, 12}, 3},
        {{-9, 0, -4}, 1}, {{30, 0, 0}, -1},  // off every floor
        {{5, 6, 0}, -1},                     // far above one
    };
    // The point 6 m up lies directly over the east floor and still gives -1, so AreaAt does not
    // accept a floor at just any height below.
    for (const Case& c : cases) {
        EXPECT_EQ(navigation.AreaAt(c.position), c.area)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
    const auto path = navigation.FindPath({-5, 0, 0}, {5, 0, 12});
    ASSERT_FALSE(path.empty());
    // Straight across the three floors; tiles meet along edges stored to a few millimetres.
    EXPECT_NEAR(PathLength(path), glm::distance(glm::vec3(-5, 0, 0), glm::vec3(5, 0, 12)), 5e-3f);
}

TEST(NavigationAreas, AHiddenFloorStopsBeingWalkableOnceItsTilesAreBuilt) {
    NavScene nav;
    nav.Floor("Lobby", 0, 0, 10, 10, 1);
    auto& room = nav.Floor("Room", 10, 0, 10, 10, 2);
    nav.engine.Frame();
    auto& navigation = nav.engine.GetNavigation();
    ASSERT_EQ(navigation.AreaAt({10, 0, 0}), 2);

    room.SetActive(false);
    EXPECT_EQ(navigation.AreaAt({10, 0, 0}), 2) << "the mesh is rebuilt from the start of the next frame";
    nav.Settle();
    EXPECT_EQ(navigation.AreaAt({10, 0, 0}), -1);
    // The closest point to the hidden room is now on the lobby's edge, hence area 1.
    EXPECT_EQ(navigation.AreaAt(navigation.ClosestPoint({10, 0, 0})), 1);
    // The same move would have run on into the room while its floor was walkable; now it ends at
    // the lobby's edge, near 4.7.
    EXPECT_NEAR(navigation.MoveAlongSurface({3, 0, 0}, {10, 0, 0}).x, 5.0f - 0.3f, 0.2f);

    room.SetActive(true);
    nav.Settle();
    EXPECT_EQ(navigation.AreaAt({10, 0, 0}), 2);
}

TEST(NavigationBuilds, HappenOnlyWhenTheSourcesChange) {
    NavScene nav;
    auto& navigation = nav.engine.GetNavigation();
    nav.engine.Frame();
    EXPECT_EQ(navigation.BuildCount(), 0u) << "nothing to build";

    auto& floor = nav.Floor("Floor", 0, 0, 10, 10);
    auto& block = nav.Block("Block", 0, 0, 1, 1);
    auto& source = *block.GetComponent<NavMeshSource>();
    nav.engine.Frame();
    EXPECT_EQ(navigation.BuildCount(), 1u) << "both sources in one build";
    EXPECT_GT(navigation.BuildMilliseconds(), 0.0);
    // Idle frames must not add to the count.
    for (int i = 0; i < 5; ++i) nav.engine.Frame();
    EXPECT_EQ(navigation.BuildCount(), 1u);

    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    // The steps run in order on the same scene, each starting from what the last one left:
    // "enabled" only counts as a change because "disabled" came before it.
    const Step steps[] = {
        {"moved",
         [&] {
             block.GetTransform().SetPosition({2, 1.25f, 0});
         }},
        {"resized",
         [&] {
             // Size is assigned directly, as Area is below, and nothing here tells the navigation
             // about it, so it has to notice the new value by itself.
             source.Size = {2, 2.5f, 1};
         }},
        {"retagged", [&] { floor.GetComponent<NavMeshSource>()->Area = 4; }},
        {"disabled", [&] { source.SetEnabled(false); }},
        {"enabled", [&] { source.SetEnabled(true); }},
        {"parent hidden", [&] { floor.SetActive(false); }},
    };
    uint64_t builds = navigation.BuildCount();
    for (const Step& step : steps) {
        step.apply();
        nav.Settle();
        // The additional frame would expose a change that is built twice, since the count must
        // have risen by exactly one.
        nav.engine.Frame();
        EXPECT_EQ(navigation.BuildCount(), ++builds) << step.change;
    }
    // An obstacle gives nothing to walk on, so the last build leaves no mesh, although it counts
    // as a build.
    EXPECT_FALSE(navigation.HasMesh()) << "only the block is left";

    // Rebuild runs even though no source has changed, and it is counted before another frame runs.
    navigation.Rebuild();
    EXPECT_EQ(navigation.BuildCount(), ++builds);
}

TEST(NavigationPaths, PassDoorwaysOfAMetreWhereverTheyLieOnTheGrid) {
    // Shifts the door and the wall together in steps of 2.5 cm, so that their edges fall at
    // different places within the mesh's cells. A 1 m door less 0.3 m on both sides leaves only
    // about 0.4 m to pass, which an unlucky position could close.
    for (float offset = 0.0f; offset < 0.2f; offset += 0.025f) {
        NavScene nav;
        nav.Floor("Floor", 0, 0, 20, 20);
        const float doorStart = 3.0f + offset;
        const float doorEnd = doorStart + 1.0f;
        // Centre and width are derived from the wall's two ends. With an offset of 0.1 the door
        // runs from 3.1 to 4.1: the left wall has centre -3.45 and width 13.1, reaching from -10
        // to 3.1, and the right one runs from 4.1 to 10. No way round is left, so a path must use
        // the door.
        nav.Block("WallLeft", (doorStart - 10) / 2, offset, doorStart + 10, 0.2f);
        nav.Block("WallRight", (doorEnd + 10) / 2, offset, 10 - doorEnd, 0.2f);
        nav.engine.Frame();
        EXPECT_FALSE(nav.engine.GetNavigation().FindPath({0, 0, -5}, {0, 0, 5}).empty())
            << "offset " << offset;
    }
}

TEST(NavigationBuilds, CoverAFloorThatArrivesWithASceneLoadedAtFrameStartInThatFrame) {
    NavScene nav;
    bool loaded = false;
    // Added after the navigation's own handler, as the scene manager's is.
    nav.engine.FRAME_STARTED.Add([&] {
        // The flag keeps later frame starts from adding the floor again.
        if (!loaded) nav.Floor("Floor", 0, 0, 10, 10, 2);
        loaded = true;
    });
    // Starts at a value that is neither an area nor the -1 for no floor, so a probe that never ran
    // can be told from one that found nothing.
    int areaSeenInUpdate = -2;
    struct Probe : engine::Component {
        std::function<void()> onUpdate;
        // Calls the function without testing it, so onUpdate has to be set before the first frame
        // runs.
        void Update() override { onUpdate(); }
    };
    nav.scene.CreateObject("Probe").AddComponent<Probe>().onUpdate = [&] {
        areaSeenInUpdate = nav.engine.GetNavigation().AreaAt({0, 0, 0});
    };
    nav.engine.Frame();
    EXPECT_EQ(areaSeenInUpdate, 2);
    // The late floor must not cost a second build in the same frame.
    EXPECT_EQ(nav.engine.GetNavigation().BuildCount(), 1u);
}

TEST(NavMeshSourceContent, ReadsItsFieldsByNameAndRefusesBadValues) {
    engine::ComponentRegistry registry;
    engine::RegisterNavigationContentTypes(registry);
    const auto* entry = registry.Find("NavMeshSource");
    ASSERT_NE(entry, nullptr);

    auto component = entry->create();
    const engine::Json good = engine::Json::parse(R"({"kind": "Obstacle", "area": 3, "size": [1, 2, 3],
                                                      "offset": [0, 1, 0]})");
    engine::FieldReader reader(good, "hotel.json", "/components/0");
    entry->read(*component, reader);
    reader.CheckAllRead();
    const auto& source = static_cast<NavMeshSource&>(*component);
    EXPECT_EQ(source.Kind, NavMeshSourceKind::Obstacle);
    EXPECT_EQ(source.Area, 3);
    EXPECT_EQ(source.Size, glm::vec3(1, 2, 3));
    EXPECT_EQ(source.Offset, glm::vec3(0, 1, 0));

    struct Case {
        const char* json;
        const char* field;
    };
    const Case bad[] = {
        {R"({"kind": "Wall"})", "/kind"},
        {R"({"area": 63})", "/area"},
        {R"({"area": -1})", "/area"},
        {R"({"size": [1, -1, 1]})", "/size"},
    };
    for (const Case& c : bad) {
        const engine::Json json = engine::Json::parse(c.json);
        engine::FieldReader badReader(json, "hotel.json", "/components/0");
        // A new component for each case keeps values read in an earlier case from influencing the
        // next.
        auto fresh = entry->create();
        try {
            entry->read(*fresh, badReader);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const engine::ContentError& error) {
            // The path joins the component's place in the file and the failing field, such as
            // "/components/0/area". Checking it is why the error is caught here and not merely
            // expected.
            EXPECT_EQ(error.Path(), std::string("/components/0") + c.field) << c.json;
        }
    }
}

}  // namespace

namespace {

// A long hall of three rooms in a row, the far one closed off by a wall and hidden: opening it
// rebuilds the tiles around it only, and tells which ways it may have changed.
TEST(NavigationTiles, AChangeBuildsOnlyTheTilesItTouchesAndSaysWhichWaysItMayChange) {
    // Along z the rooms cover -15 to 15, 15 to 45 and 45 to 75. The wall spans the hall's full
    // width at z = 45, just where the far room begins.
    NavScene nav;
    nav.Floor("Near", 0, 0, 10, 30, 1);
    nav.Floor("Middle", 0, 30, 10, 30, 2);
    auto& far = nav.Floor("Far", 0, 60, 10, 30, 3);
    auto& wall = nav.Block("Wall", 0, 45, 10, 0.4f);
    far.SetActive(false);
    nav.engine.Frame();
    auto& navigation = nav.engine.GetNavigation();
    // TilesBuilt tells the tiles of the latest build. After the first one that is the whole mesh,
    // the yardstick for the partial builds below.
    const size_t everyTile = navigation.TilesBuilt();
    EXPECT_EQ(navigation.AreaAt({0, 0, 60}), -1);
    const auto blocked = navigation.FindPathTowards({0, 0, 0}, {0, 0, 70});
    ASSERT_FALSE(blocked.empty());
    EXPECT_LT(blocked.back().z, 45.0f) << "the wall closes the way";
    const std::vector<glm::vec3> nearWay = navigation.FindPath({0, 0, -10}, {2, 0, 10});
    ASSERT_FALSE(nearWay.empty());
    // Remembers the build the near path was planned on, as MayChangeWay is asked about changes
    // since a given build.
    uint64_t planned = navigation.BuildCount();

    far.SetActive(true);
    nav.Settle();
    EXPECT_LT(navigation.TilesBuilt(), everyTile);
    EXPECT_EQ(navigation.AreaAt({0, 0, 60}), 3);
    EXPECT_EQ(navigation.FindPath({0, 0, -10}, {2, 0, 10}), nearWay) << "far from the change, nothing moved";
    EXPECT_FALSE(navigation.MayChangeWay(planned, {0, 0, -10}, {2, 0, 10}, PathLength(nearWay)));
    // This way leads from the middle room across z = 45 into the opened one, so it touches the
    // rebuilt tiles.
    EXPECT_TRUE(navigation.MayChangeWay(planned, {0, 0, 40}, {0, 0, 58}, 18.0f));
    // With only the latest build's changes to go by, the answer for an older plan has to be yes,
    // even for a way that did not change.
    EXPECT_TRUE(navigation.MayChangeWay(planned - 1, {0, 0, -10}, {2, 0, 10}, PathLength(nearWay)))
        << "two builds later nothing is known of the first one";

    wall.SetActive(false);
    nav.Settle();
    EXPECT_LT(navigation.TilesBuilt(), everyTile);
    const auto through = navigation.FindPathTowards({0, 0, 0}, {0, 0, 70});
    ASSERT_FALSE(through.empty());
    EXPECT_EQ(through.back(), glm::vec3(0, 0, 70)) << "the wall that went opens the way";
    EXPECT_NEAR(PathLength(through), 70.0f, 0.05f);
}

// Opening the far room and taking the wall down touches several tiles: they are built a step a
// frame, the mesh keeping its old shape meanwhile, and go in together; a change seen while they
// are built joins them.
TEST(NavigationTiles, OfAChangeAreBuiltAStepAFrameAndGoIntoTheMeshTogether) {
    NavScene nav;
    nav.Floor("Near", 0, 0, 10, 30, 1);
    auto& far = nav.Floor("Far", 0, 30, 10, 30, 2);
    auto& wall = nav.Block("Wall", 0, 15, 10, 0.4f);
    far.SetActive(false);
    nav.engine.Frame();
    auto& navigation = nav.engine.GetNavigation();
    ASSERT_FALSE(navigation.Building());
    const uint64_t builds = navigation.BuildCount();

    // The far room covers z = 15 to 45, and the wall stands at z = 15 where it meets the near one,
    // so both changes touch tiles around the same seam.
    far.SetActive(true);
    int frames = 0;
    do {
        nav.engine.Frame();
        ++frames;
        if (navigation.Building()) {
            // While tiles are pending neither the build count nor the answers may change; a
            // half-replaced mesh would show here as a floor that appears too early.
            EXPECT_EQ(navigation.BuildCount(), builds);
            EXPECT_EQ(navigation.AreaAt({0, 0, 30}), -1) << "frame " << frames << ": the old mesh still";
        }
        if (frames == 2) wall.SetActive(false);  // while the far room's tiles are built
    } while (navigation.Building() && frames < 100);
    EXPECT_EQ(navigation.BuildCount(), builds + 1) << "both changes in one build";
    // Up to three steps a tile, one a frame; the tiles the second change touched that were built
    // already are built again.
    const size_t tiles = navigation.TilesBuilt();
    // A tile needs at least one step, which gives the lower bound. Three steps a tile, done at
    // most twice, give the factor 6. With 8 tiles and one step a frame, for example, between 8 and
    // 47 frames would pass.
    EXPECT_GE(static_cast<size_t>(frames), tiles / Navigation::kTileStepsPerFrame);
    EXPECT_LT(static_cast<size_t>(frames), 6 * tiles / Navigation::kTileStepsPerFrame);
    EXPECT_EQ(navigation.AreaAt({0, 0, 30}), 2);
    const auto through = navigation.FindPath({0, 0, 0}, {0, 0, 40});
    ASSERT_FALSE(through.empty());
    EXPECT_NEAR(PathLength(through), 40.0f, 0.05f) << "straight through where the wall was";

    far.SetActive(false);
    // Hiding the room is only noticed when a frame runs, so there is nothing to finish yet.
    navigation.FinishBuilding();
    EXPECT_FALSE(navigation.Building()) << "nothing is pending before the next frame sees the change";
    nav.engine.Frame();
    // The frame above has picked up the change; FinishBuilding then completes the remaining steps
    // at once, so the new mesh can be queried without running Settle.
    navigation.FinishBuilding();
    EXPECT_FALSE(navigation.Building());
    EXPECT_EQ(navigation.AreaAt({0, 0, 30}), -1);
}

}  // namespace
