/*
 * Loads figure and lobby templates written as JSON and checks that the components end up with the
 * fields, references and pooled objects the content describes. Each test writes its resources to a
 * TestPlatform, instantiates one of them into a scene through the loader and reads the components
 * back. References that begin with @ start from the template's own root, so @Loader/A is child A
 * of the figure.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/scene/Scene.h"
#include "hud/ComponentPoolFactory.h"
#include "level/reception/RouteView.h"
#include "level/unit/UnitView.h"
#include "support/TestPlatform.h"

namespace {

// Content names the scenes and templates are written with.
TEST(FigureContent, AStaffFigureWithRandomBodiesReadsEveryField) {
    testsupport::TestPlatform platform;
    // Both bodies start inactive and the UnitStaffView entry names neither body nor animator, so
    // what the view reports below was set while the figure was instantiated.
    platform.WriteResource("figures/Loader", R"({"type": "Template", "object": {"name": "Loader",
        "components": [{"type": "NavigationAgent"},
                       {"type": "UnitStaffView", "_navigationAgent": "@Loader", "_sex": "Female",
                        "_inventoryHolder": "@Loader/Hands"},
                       {"type": "RandomCharacters", "unitView": "@Loader",
                        "CharacterList": ["@Loader/A", "@Loader/B"], "animator": "@Loader/A"}],
        "children": [{"name": "Hands"},
                     {"name": "A", "active": false, "components": [{"type": "Animator"}]},
                     {"name": "B", "active": false, "components": [{"type": "Animator"}]}]}})");
    engine::Scene& scene = platform.Engine().CreateScene("Hotel");
    engine::GameObject& figure = platform.Loader().Instantiate("figures/Loader", scene);

    auto* view = figure.GetComponent<level::UnitStaffView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Sex(), config::UnitSexType::Female);
    EXPECT_EQ(view->InventoryHolder(), &figure.Find("Hands")->GetTransform());
    EXPECT_EQ(view->NavigationAgent(), figure.GetComponent<engine::NavigationAgent>());
    ASSERT_NE(view->LocalTransform(), nullptr) << "a body was chosen when the figure was made";
    // Either A or B may have been picked, so the checks follow the body the view points at instead
    // of a fixed name.
    engine::GameObject& body = view->LocalTransform()->GetGameObject();
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(view->Animator(), body.GetComponent<engine::Animator>());
    // Unequal flags mean that exactly one of the two bodies is active.
    EXPECT_NE(figure.Find("A")->ActiveSelf(), figure.Find("B")->ActiveSelf());
}

TEST(FigureContent, ARouteIsItsChildrenInOrderAndAPoolReadsItsFields) {
    testsupport::TestPlatform platform;
    platform.WriteResource("figures/Guest", R"({"type": "Template", "object": {"name": "Guest",
        "components": [{"type": "UnitView"}]}})");
    platform.WriteResource("pieces/Lobby", R"({"type": "Template", "object": {"name": "Lobby",
        "children": [{"name": "Line", "components": [{"type": "RouteView", "_sphereSize": 0.2}],
                      "children": [{"name": "P0", "transform": {"position": [0, 0, 1]}},
                                   {"name": "P1", "transform": {"position": [0, 0, 2]}},
                                   {"name": "P2", "transform": {"position": [0, 0, 3]}}]},
                     {"name": "Guests", "components": [{"type": "ComponentPoolFactory",
                        "_template": "figures/Guest", "_count": 2, "_content": "@Lobby/Guests",
                        "_poolStorage": "@Lobby/Guests/Parked"}],
                      "children": [{"name": "Parked"}]}]}})");
    engine::Scene& scene = platform.Engine().CreateScene("Hotel");
    engine::GameObject& lobby = platform.Loader().Instantiate("pieces/Lobby", scene);

    auto* route = lobby.Find("Line")->GetComponent<level::RouteView>();
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->Points().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The points were written at z = 1, 2 and 3, so point i must stand at z = i + 1; any other
        // order of the children fails here.
        EXPECT_EQ(route->Points()[static_cast<size_t>(i)]->Position(),
                  glm::vec3(0, 0, static_cast<float>(i + 1)));
    }
    EXPECT_FLOAT_EQ(route->_sphereSize, 0.2f);

    auto* pool = lobby.Find("Guests")->GetComponent<ui::ComponentPoolFactory>();
    ASSERT_NE(pool, nullptr);
    // With _count at 2, both guests are waiting before anyone asks for one, and they hang under
    // Parked, the storage, until taken.
    EXPECT_EQ(pool->CountQueued(), 2);
    EXPECT_EQ(lobby.Find("Guests/Parked")->ChildCount(), 2u);
    ASSERT_NE(pool->Get<level::UnitView>(), nullptr);
    // One of the two guests was taken, so this counts figures handed out, not figures made.
    EXPECT_EQ(pool->CountInstances(), 1);
}

}  // namespace
