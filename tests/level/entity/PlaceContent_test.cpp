/*
 * Instantiates one template with a reception and a room, and checks that the references written in
 * it end up at the right components. The template goes in as a resource, the platform's loader
 * builds it into a scene, and each view's accessors are compared with components looked up by
 * path. No level module runs, so the reading of the template is tested alone.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "level/cash/CashPileView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/item/ItemView.h"
#include "level/reception/ReceptionView.h"
#include "level/reception/RouteView.h"
#include "level/room/RoomView.h"
#include "support/TestPlatform.h"

namespace {

// The reception and a room read their items and their cash pile with the same reader; the room
// reads its walls on top.
TEST(PlaceContent, TheReceptionAndARoomReadTheirItemsCashPileAndWalls) {
    // Declared first because the scene and the objects used below come from its engine and loader.
    testsupport::TestPlatform platform;
    // A reference starting with @ is a path that includes the root's name. Views name children
    // that are listed after them, so a reference can only be resolved once those children exist.
    // The reception uses PileZone twice, as its cash zone and as its buying zone.
    platform.WriteResource("pieces/Places", R"({"type": "Template", "object": {"name": "Places",
        "children": [
          {"name": "Reception", "components": [{"type": "ReceptionView", "_line": "@Places/Reception/Line",
              "_items": ["@Places/Reception/Desk0", "@Places/Reception/Desk1"],
              "_cashPileView": "@Places/Reception/Pile", "_itemCashPileView": "@Places/Reception/PileZone",
              "_itemBuyUpdateView": "@Places/Reception/PileZone"}],
           "children": [{"name": "Line", "components": [{"type": "RouteView"}]},
                        {"name": "Desk0", "components": [{"type": "ItemFillBarView"}]},
                        {"name": "Desk1", "components": [{"type": "ItemFillBarView"}]},
                        {"name": "Pile", "components": [{"type": "CashPileView"}]},
                        {"name": "PileZone", "components": [{"type": "ItemView"}]}]},
          {"name": "Room", "components": [{"type": "RoomView", "_items": ["@Places/Room/Bed"],
              "_cashPileView": "@Places/Room/Pile", "_itemCashPileView": "@Places/Room/PileZone",
              "_cameraAngleSign": -1, "_wallsHiddenStateHolder": "@Places/Room/Walls"}],
           "children": [{"name": "Bed", "components": [{"type": "ItemReusableView"}]},
                        {"name": "Pile", "components": [{"type": "CashPileView"}]},
                        {"name": "PileZone", "components": [{"type": "ItemView"}]},
                        {"name": "Walls", "children": [{"name": "W",
                            "components": [{"type": "ConstructionItemView"}]}]}]}
        ]}})");
    engine::Scene& scene = platform.Engine().CreateScene("Hotel");
    engine::GameObject& places = platform.Loader().Instantiate("pieces/Places", scene);

    // Find starts below the instantiated root, so its paths leave out the Places part that the
    // references carry.
    auto* reception = places.Find("Reception")->GetComponent<level::ReceptionView>();
    // Stops the test here on null, as the lines below dereference the view.
    ASSERT_NE(reception, nullptr);
    ASSERT_EQ(reception->Items().size(), 2u);
    // Checking the second desk shows that the list keeps the template's order.
    EXPECT_EQ(reception->Items()[1], places.Find("Reception/Desk1")->GetComponent<level::ItemFillBarView>());
    EXPECT_EQ(reception->CashPile(), places.Find("Reception/Pile")->GetComponent<level::CashPileView>());
    // This accessor returns a reference, so its address is taken to check that it is the same
    // component and not a similar one.
    EXPECT_EQ(&reception->ItemCashPileView(),
              places.Find("Reception/PileZone")->GetComponent<level::ItemView>());
    EXPECT_EQ(&reception->Line(), places.Find("Reception/Line")->GetComponent<level::RouteView>());

    auto* room = places.Find("Room")->GetComponent<level::RoomView>();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->Items().size(), 1u);
    // The room's list holds ItemReusableView where the reception's holds ItemFillBarView, though
    // both are read from _items.
    EXPECT_EQ(room->Items()[0], places.Find("Room/Bed")->GetComponent<level::ItemReusableView>());
    EXPECT_EQ(room->CashPile(), places.Find("Room/Pile")->GetComponent<level::CashPileView>());
    EXPECT_EQ(&room->ItemCashPileView(), places.Find("Room/PileZone")->GetComponent<level::ItemView>());
    EXPECT_EQ(room->CameraAngleSign(), -1);
    // The reference names Walls, which has no component itself; the one entry comes from its child
    // W, so the reader looks below the holder.
    EXPECT_EQ(room->WallsHiddenState().size(), 1u);
}

}  // namespace
