/*
 * Tests the notices that tell the player which level a locked place needs. The game manager's
 * event carries a world position and a level; the module takes a view from the pool, places it at
 * the matching screen point, lets it grow and rise, and returns it when its time is up. The tests
 * fire the event, advance the clock and compare the live notices with the pool's count.
 */
#include "panels/sprites/UINotificationModule.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "panels/sprites/SpritesTestBed.h"
#include "panels/sprites/UINotificationView.h"

namespace {

using testsupport::SpritesTestBed;
using ui::UINotificationModule;
using ui::UINotificationModuleView;
using ui::UINotificationView;

TEST(UINotificationText, NamesTheLevelRequired) {
    engine::Localization texts;
    texts.LoadFolder(std::filesystem::path(HOTEL_CONTENT_DIR) / "text");
    // The level is put into a sentence taken from the loaded language, so the number's place may
    // differ between translations.
    EXPECT_EQ(UINotificationModule::AreaUnlockMessage(texts, 3), "Reach Level 3 To Unlock");
    EXPECT_EQ(UINotificationModule::AreaUnlockMessage(texts, 12), "Reach Level 12 To Unlock");
    texts.SetLanguage("de");
    EXPECT_EQ(UINotificationModule::AreaUnlockMessage(texts, 3), "Erreiche Stufe 3 zum Öffnen");
}

class LockedPlaceNotices : public ::testing::Test {
protected:
    LockedPlaceNotices() {
        // One prepared instance only, so that a second notice at the same time forces the pool to
        // make another.
        _pool = &_bed.Pool("Notifications", "templates/Notification", 1);
        engine::Engine::LifecycleSuspension suspension(_bed._engine);
        _view = &_bed._game->AddComponent<UINotificationModuleView>();
        _view->UINotification = _pool;
        engine::GameObject& eye = _bed._scene.CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 10, -10});
        eye.GetTransform().LookAt({0, 0, 0});
        _camera = &eye.AddComponent<engine::Camera>();
        _camera->IsMain = true;
    }

    void Start() {
        _bed.Create();
        // The camera is not under the game object, so Create() does not resume it. Both are
        // running before the module is made.
        _bed._engine.ResumeLifecycle(_camera->GetGameObject());
        _module = _bed.Module<UINotificationModule>(*_view);
    }

    SpritesTestBed _bed;
    ui::ComponentPoolFactory* _pool = nullptr;
    UINotificationModuleView* _view = nullptr;
    engine::Camera* _camera = nullptr;
    std::shared_ptr<UINotificationModule> _module;
};

TEST_F(LockedPlaceNotices, RiseAboveThePlaceAndEachGoesBackToThePoolAfterItsTime) {
    Start();
    const glm::vec3 item{2, 0, 1};
    _bed._manager->FireNotificationNeedLvl(item, 3);
    ASSERT_EQ(_module->Notifications().size(), 1u);
    UINotificationView* first = _module->Notifications()[0];
    EXPECT_EQ(first->Message(), "Reach Level 3 To Unlock");
    EXPECT_EQ(first->_text->GetText(), "Reach Level 3 To Unlock");
    EXPECT_EQ(first->_lvlText->GetText(), "3");
    // The notice starts 1.5 units above the place: (2, 0, 1) becomes (2, 1.5, 1) before it is
    // projected to the screen.
    const glm::vec3 expected = _camera->WorldToScreenPoint(item + glm::vec3(0, 1.5f, 0));
    const glm::vec3 start = first->GetTransform().Position();
    EXPECT_NEAR(start.x, expected.x, 1e-3f);
    EXPECT_NEAR(start.y, expected.y, 1e-3f);
    EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(0.5f));

    _bed.Advance(1.0);
    _bed._manager->FireNotificationNeedLvl(item, 4);
    ASSERT_EQ(_module->Notifications().size(), 2u);  // both on screen; the pool of one made another
    EXPECT_EQ(_module->Notifications()[1]->Message(), "Reach Level 4 To Unlock");
    // One second has taken the first notice from half size to full size.
    EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(1.0f));

    // The first has now lived 1.0 + 1.55 = 2.55 s and is gone, while the second is at 1.55 s.
    // Another second brings the second to 2.55 s as well.
    _bed.Advance(1.55);  // the first has lived 2.5 s
    ASSERT_EQ(_module->Notifications().size(), 1u);
    EXPECT_EQ(_module->Notifications()[0]->Message(), "Reach Level 4 To Unlock");
    // The pointer is still usable because the view went back to the pool, deactivated and not
    // destroyed. Its last position shows a rise of 100 to 150 pixels.
    const float rise = first->GetTransform().Position().y - start.y;
    EXPECT_GE(rise, 100.0f - 1e-3f);
    EXPECT_LE(rise, 150.0f + 1e-3f);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    _bed.Advance(1.0);
    EXPECT_TRUE(_module->Notifications().empty());
    EXPECT_EQ(_pool->CountInstances(), 0);
}

TEST_F(LockedPlaceNotices, DisposeTakesEveryNoticeAwayAndStopsListening) {
    Start();
    _bed._manager->FireNotificationNeedLvl({0, 0, 0}, 2);
    _bed._manager->FireNotificationNeedLvl({1, 0, 0}, 2);
    _module->Dispose();
    EXPECT_EQ(_pool->CountInstances(), 0);
    EXPECT_TRUE(_module->Notifications().empty());
    // Fired after Dispose(), this must not take a view from the pool.
    _bed._manager->FireNotificationNeedLvl({0, 0, 0}, 2);
    _bed.Advance(3.0);
    EXPECT_EQ(_pool->CountInstances(), 0);
}

}  // namespace
