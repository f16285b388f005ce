/*
 * Checks how item views turn state into what is seen: a work bar's fill and facing, the look of
 * furniture and the delayed closing of a cabin door. Each test adds a view under the root, assigns
 * its parts by hand and then wakes the scene. Delays are measured in frames, as Step moves the
 * clock at 60 frames a second.
 */
#include "level/item/ItemView.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "level/LevelFixture.h"
#include "level/item/ItemReceptionController.h"
#include "level/item/ItemToiletCabineView.h"

namespace {

using level::testing::ShownMesh;

class ItemViews : public level::testing::LevelFixture {};

TEST_F(ItemViews, TheFillBarShowsTheWorkStillOwed) {
    auto& view = _root.CreateChild("Desk").AddComponent<level::ItemFillBarView>();
    view._fillBar = &FillBar(view.GetGameObject());
    Wake();
    level::ItemReceptionController desk(view.GetTransform(), 0.75f, level::ItemType::ReceptionDesk, view);
    Step();  // the view binds its model when it starts

    level::ItemModel& work = *desk.Model();
    // 3 of 4 still owed fills the bar to 0.75, so it empties as work is done. The view follows at
    // SetChanged.
    work.Duration = 3.0f;
    work.DurationNominal = 4.0f;
    work.SetChanged();
    EXPECT_TRUE(view._fillBar->Holder->ActiveSelf());
    EXPECT_TRUE(view._fillBar->Marker->ActiveSelf());
    EXPECT_FLOAT_EQ(view._fillBar->FillImage->FillAmount, 0.75f);

    // With a nominal time of zero there is no share to work out, so the bar and its marker are
    // switched off.
    work.Duration = 0.0f;
    work.DurationNominal = 0.0f;
    work.SetChanged();
    EXPECT_FALSE(view._fillBar->Holder->ActiveSelf());
    EXPECT_FALSE(view._fillBar->Marker->ActiveSelf());
}

TEST_F(ItemViews, TheFillBarTurnsAwayFromTheMainCamera) {
    auto& view = _root.CreateChild("Desk").AddComponent<level::ItemFillBarView>();
    view._fillBar = &FillBar(view.GetGameObject());
    engine::GameObject& eye = _scene.CreateObject("Camera");
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<engine::Camera>().IsMain = true;
    Wake();
    // Two seconds of frames pass first, so the check is on the direction the bar settles on.
    Step(120);
    // The bar's forward axis ends up along the line from the camera through the bar.
    const glm::vec3 forward = view._fillBar->GetTransform().Forward();
    // With the camera at z -10, that line runs along +z.
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
}

TEST_F(ItemViews, FurnitureShowsOneLookOfOneSet) {
    auto& item = _root.CreateChild("Bed").AddComponent<level::ItemReusableView>();
    item._available = &Piece(item.GetGameObject(), "Available");
    item._used = &Piece(item.GetGameObject(), "Used");
    Wake();
    // The flag picks the set, true for available and false for used, and the number picks the mesh
    // in it. The other set has to be hidden entirely, which reads as -1.
    item.SetVisual(false, 2);
    EXPECT_EQ(ShownMesh(*item.Used()), 2);
    EXPECT_EQ(ShownMesh(*item.Available()), -1);
    item.SetVisual(true, 1);
    EXPECT_EQ(ShownMesh(*item.Available()), 1);
    EXPECT_EQ(ShownMesh(*item.Used()), -1);
}

TEST_F(ItemViews, ACabinDoorClosesTwoSecondsAfterTheGuestLeft) {
    auto& cabin = _root.CreateChild("Cabin").AddComponent<level::ItemToiletCabineView>();
    auto& doorless = _root.CreateChild("Open").AddComponent<level::ItemToiletCabineView>();
    engine::Transform& door = cabin.GetGameObject().CreateChild("Door").GetTransform();
    cabin._door = &door;
    Wake();

    // This cabin has no door assigned, so both calls have to cope without one.
    doorless.OpenDoor();
    doorless.CloseDoorWithDelay();
    Step(200);  // nothing to move, nothing breaks

    cabin.OpenDoor();
    EXPECT_NEAR(door.LocalEulerAngles().y, 110.0f, 1e-3f);
    cabin.CloseDoorWithDelay();
    Step(100);  // 1.67 s at 60 frames a second
    EXPECT_NEAR(door.LocalEulerAngles().y, 110.0f, 1e-3f);
    // Now 130 frames, or 2.17 s, have passed since the close was asked for, which is past the
    // delay of two seconds.
    Step(30);
    EXPECT_NEAR(door.LocalEulerAngles().y, 0.0f, 1e-3f);

    // A cabin switched off forgets the pending close.
    cabin.OpenDoor();
    cabin.CloseDoorWithDelay();
    cabin.GetGameObject().SetActive(false);
    cabin.GetGameObject().SetActive(true);
    // 3.3 s is well past the delay, yet the door stays open: switching the cabin on again does not
    // resume the close, so it takes a new call.
    Step(200);
    EXPECT_NEAR(door.LocalEulerAngles().y, 110.0f, 1e-3f);
}

}  // namespace
