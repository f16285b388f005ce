/*
 * Checks the panel that lists the hotels and lets the player travel between them. The fixture
 * gives the panel a build of its own, with two hotel scenes, a configuration of three hotels and a
 * travel service that only counts. The tests open the panel, read its slots and choose hotels by
 * tap or by direct call. They then check that a permitted journey is saved, started and followed
 * by closing, and that a refused one changes nothing.
 */
#include "panels/HotelsHudMediator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameModel.h"
#include "engine/Log.h"
#include "engine/content/SceneManager.h"
#include "panels/HotelSlotView.h"
#include "panels/HotelsHudView.h"
#include "panels/PanelsFixture.h"
#include "world/IHotelTravel.h"

namespace {

using ui::HotelsHudMediator;
using ui::HotelSlotView;

class CountingTravel : public game::IHotelTravel {
public:
    // Stands in for the real scene change, so a test can tell how often travel was asked for while
    // its own hotel stays in place.
    void LoadSavedHotel() override { ++loads; }
    int loads = 0;
};

// The hotels panel over a build of the boot scene and two hotels, with a configuration that lists
// hotel 2 before hotel 1 and a hotel 3 the build does not have.
class HotelsHud : public ui::testing::PanelsFixture {
protected:
    HotelsHud()
        : _scenes(_engine, Content().Loader(),
                  {"scenes/Boot.json", "scenes/Hotel1.json", "scenes/Hotel2.json"}),
          _platform(WithScenes(Content().Platform(), _scenes)) {
        // From here on the engine sees the scene list of this fixture instead of the one the
        // content came with.
        _engine.SetPlatform(&_platform);
        _config->SetHotels(
            {{2, "Hotel2Icon", "Mountain"}, {1, "Hotel1Icon", "Seaside"}, {3, "Hotel3Icon", "City"}});
        // Comes after SetHotels, so initialisation works on the three hotels given above.
        _config->Init();
        // Both templates must be written before the panel is instantiated below, and the panel
        // refers to the slot's template by this path.
        WriteResource("panels/HotelSlot",
                      R"({"type": "Template", "object": {"name": "HotelSlot", "components": [
            {"type": "HotelSlotView", "_icon": "@HotelSlot/Icon", "_labelText": "@HotelSlot/Label",
             "_button": "@HotelSlot/Travel", "_youAreHereHolder": "@HotelSlot/Here",
             "_lockedHolder": "@HotelSlot/Locked", "_lockedText": "@HotelSlot/Locked/Text"}],
            "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                         {"name": "Label", "components": [{"type": "Text"}]},
                         {"name": "Travel", "components": [{"type": "Image"}, {"type": "Button"}]},
                         {"name": "Here"},
                         {"name": "Locked", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}})");
        WriteResource("panels/HotelsHud",
                      R"({"type": "Template", "object": {"name": "HotelsHud", "components": [
            {"type": "HotelsHudView", "_closeButton": "@HotelsHud/Close", "_container": "@HotelsHud/Slots",
             "_hotelSlotTemplate": "panels/HotelSlot"}],
            "children": [{"name": "Close", "components": [{"type": "Image"}, {"type": "Button"}]},
                         {"name": "Slots", "components": [{"type": "RectTransform"}]}]}})");
        engine::GameObject& panel = Content().Loader().Instantiate("panels/HotelsHud", *_game);
        // Inactive and listed in the game view before Start, like the panels of the base fixture,
        // so the panel manager finds it when injected.
        panel.SetActive(false);
        _view = panel.GetComponent<ui::HotelsHudView>();
        _gameView->_huds.push_back(_view);
        // Installed under the interface, which is the type the panel's code asks for, not the
        // counting class.
        _context->InstallByType<game::IHotelTravel>(_travel);
        Start();
    }
    // The engine outlives this class's members, so it gets the content's platform back before
    // _platform is destroyed. Otherwise it would keep a dangling pointer while the base fixture is
    // taken down.
    ~HotelsHud() override { _engine.SetPlatform(&Content().Platform()); }

    // Copies every service of the base platform and replaces only the scene manager. The scene
    // manager passed in has to outlive the result's use.
    static engine::Platform WithScenes(const engine::Platform& base, engine::SceneManager& scenes) {
        return {base.engine, base.prefs, scenes, base.content, base.assets, base.calendar, base.device};
    }

    std::shared_ptr<HotelsHudMediator> Open() {
        // Drops the lines logged so far, so that a test reading the log afterwards sees what
        // opening the panel reported.
        engine::LogSink::Instance().TakeLines();
        HotelsHudMediator::Open(*_hudManager);
        // Open hands nothing back here, so the mediator is looked up by type among the additional
        // panels. The result is null when the panel did not open.
        for (const auto& mediator : _hudManager->AdditionalHuds()) {
            if (auto hotels = std::dynamic_pointer_cast<HotelsHudMediator>(mediator)) return hotels;
        }
        return nullptr;
    }
    static std::vector<int> Indices(const HotelsHudMediator& panel) {
        std::vector<int> indices;
        for (const HotelSlotView* slot : panel.Slots()) indices.push_back(slot->SceneIndex());
        return indices;
    }

    // Declared before _platform because members are built in this order and the platform is made
    // from the scene manager.
    engine::SceneManager _scenes;
    engine::Platform _platform;
    ui::HotelsHudView* _view = nullptr;
    std::shared_ptr<CountingTravel> _travel = std::make_shared<CountingTravel>();
};

TEST_F(HotelsHud, ListsTheBuildsHotelsInConfigurationOrderAndLocksOneWhoseWayIsNotBought) {
    const auto panel = Open();
    ASSERT_NE(panel, nullptr);
    // The configured order is 2, 1, 3. Hotel 3 has no scene in the build, so it gets no slot and
    // is reported in the log instead.
    EXPECT_EQ(Indices(*panel), (std::vector<int>{2, 1}));
    bool reported = false;
    for (const engine::LogLine& line : engine::LogSink::Instance().TakeLines())
        reported = reported || line.text == "Error. Hotel Scene Index 3 not found in Build Settings";
    EXPECT_TRUE(reported);

    // Slots follow the configuration, so index 0 is hotel 2 and index 1 is hotel 1, where the
    // player is.
    const HotelSlotView& second = *panel->Slots()[0];
    const HotelSlotView& first = *panel->Slots()[1];
    EXPECT_EQ(second.GetGameObject().Name(), "HotelSlot2");
    EXPECT_FALSE(second.CanTravel());
    EXPECT_FALSE(second.IsCurrent());
    // The reason names the hotel whose elevator leads here, by its configured title, and not the
    // locked hotel itself.
    EXPECT_EQ(second.LockReason(), "Buy the elevator of Seaside");
    EXPECT_TRUE(first.IsCurrent());
    // The current hotel cannot be travelled to either, but it is not locked, so it gives no
    // reason.
    EXPECT_FALSE(first.CanTravel());
    EXPECT_EQ(first.LockReason(), "");

    // A locked hotel cannot be chosen even by a stray call.
    panel->OnSlotClick(2);
    EXPECT_EQ(_travel->loads, 0);
    EXPECT_EQ(Saved().Hotel, 1);
    EXPECT_TRUE(_view->IsActive());
}

TEST_F(HotelsHud, OnceTheElevatorIsBoughtTravelsToTheChosenHotelSavedFirst) {
    // Bought before the panel opens, since the slots show the state found at opening.
    Saved().SavePlaceIsPurchased("Hotel1Elevator2");
    const auto panel = Open();
    ASSERT_EQ(panel->Slots().size(), 2u);
    HotelSlotView& second = *panel->Slots()[0];
    ASSERT_TRUE(second.CanTravel());
    EXPECT_EQ(second._button->GetGameObject().Name(), "TravelToHotel2");

    panel->OnSlotClick(3);
    EXPECT_EQ(_travel->loads, 0) << "a hotel the build does not have";
    // Goes through the button, which proves that the slot's click reaches the mediator with the
    // right hotel number.
    Tap(second._button);
    EXPECT_EQ(_travel->loads, 1);
    // Loads a fresh model from the store, so the choice must have been written there and not just
    // set in the running model.
    EXPECT_EQ(config::GameModel::Load(_prefs, *_config)->Hotel, 2);
    EXPECT_FALSE(_view->IsActive());
    EXPECT_TRUE(panel->Slots().empty());
}

TEST_F(HotelsHud, ClosesOnItsCloseButtonAndOpensOnceWhenAskedTwice) {
    const auto panel = Open();
    // The second request must find the panel already open. The count below would be 2 if it added
    // another mediator.
    HotelsHudMediator::Open(*_hudManager);
    int open = 0;
    for (const auto& mediator : _hudManager->AdditionalHuds())
        open += std::dynamic_pointer_cast<HotelsHudMediator>(mediator) != nullptr ? 1 : 0;
    EXPECT_EQ(open, 1);
    Tap(_view->CloseButton());
    EXPECT_FALSE(_view->IsActive());
    // Closing also empties the slots, so the next opening starts without the old ones.
    EXPECT_TRUE(panel->Slots().empty());
}

}  // namespace
